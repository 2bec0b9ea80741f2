#include "app/application.h"

#include <stdexcept>

#include "app/app_parts.h"
#include "app/main_manager.h"
#include "engine/core/engine.h"
#include "engine/core/static_state.h"
#include "engine/core/time_source.h"
#include "engine/net/http_client.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "foundation/clock/time_sync_mgr.h"
#include "foundation/storage/local_storage_util.h"
#include "foundation/util/log.h"
#include "foundation/util/random_util.h"
#include "foundation/util/resource_util.h"
#include "foundation/util/version_util.h"
#include "presentation/ui/window_mgr.h"
#include "rules/online/sdk/platform.h"
#include "rules/online/server/config_dtos.h"

namespace lk {

Application* Application::INSTANCE = nullptr;

namespace {

// How long a quit waits for requests still open, the backup sent on quitting among them. The whole quit, the
// last documents written and the store closed, stays within half a second, as a desktop player expects of a
// closing window. A backup that is not through by then is dropped: the server keeps its older copy, which the
// restore at the next start never puts over a game that is ahead of it, and the next pause or level-up sends
// a fresh one.
constexpr double QUIT_WAIT_SECONDS = 0.25;

std::string WithoutTrailingSlash(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

}  // namespace

void ServerConfigRemote::GetVersionConfigList(std::function<void(VersionList)> done) {
  server.GetVersionConfigList(
      version, 0, "zelto_hw",
      [done](std::optional<GetVersionConfigListDTO> dto) {
        if (!dto) {
          done(std::nullopt);
          return;
        }
        std::vector<RemoteConfigVersion> list;
        for (const VersionConfigUrlDTO& entry : dto->configList) {
          list.push_back({entry.name, entry.version, entry.url});
        }
        done(std::move(list));
      },
      [done](int, const std::string&) { done(std::nullopt); });
}

void ServerConfigRemote::MultipleGet(const std::vector<std::string>& urls,
                                     std::function<void(std::map<std::string, std::string>)> done) {
  http.MultipleGet(urls, [done](const std::map<std::string, std::string>& texts) { done(texts); });
}

Application::Application(const GameContext& context, AppOutside outsideWorld)
    : settings(context.settings), outside(std::move(outsideWorld)), dataDir(context.dataDir) {
  if (INSTANCE != nullptr) throw std::logic_error("a second application");
  INSTANCE = this;
  if (outside.serverUrl.empty()) outside.serverUrl = settings.serverUrl;
  if (outside.reportUrl.empty()) outside.reportUrl = settings.reportUrl;
  outside.serverUrl = WithoutTrailingSlash(outside.serverUrl);
  outside.reportUrl = WithoutTrailingSlash(outside.reportUrl);
  if (outside.nativeCall) NativeBridge::Install(outside.nativeCall);
  MainManager::keepReleaseLog = context.playtest;

  engine = std::make_unique<Engine>(context.time, context.assetRoot, context.seed);
  ResourceUtil::SetRoot(context.assetRoot);
  RandomUtil::Seed(context.seed);
  VersionUtil::SetAppVersion(settings.version);
  parts = std::make_unique<AppParts>();

  // What lives through every scene: the application manager, the clock, sound, the back key, the windows and the
  // SDK's two receivers, which must be awake before the SDK facade takes its advertisement seam.
  engine->Templates().Instantiate("Prefab/App/Global", engine->GetWorld().PersistentRoot());
  parts->sdkMgr = std::make_unique<SdkMgr>();
  WireApplication(*parts);
  engine->Templates().BuildScene("scenes/Init", engine->GetWorld().SceneRoot());
}

Application::~Application() {
  // The scenes and the long-lived objects go first, while the services they call still exist.
  engine.reset();
  parts.reset();
  LocalStorageUtil::Shutdown();
  StaticState::ResetAll();
  INSTANCE = nullptr;
}

Application& Application::Get() {
  if (INSTANCE == nullptr) throw std::logic_error("no application");
  return *INSTANCE;
}

Engine& Application::GetEngine() { return *engine; }

void Application::Quit() {
  engine->NotifyQuit();
  if (!engine->Http().Finish(QUIT_WAIT_SECONDS)) {
    Log::Warning("requests still open after {0} s at quit are dropped", QUIT_WAIT_SECONDS);
  }
}

std::string Application::SceneName() const { return MainManager::CUR_SCENE.value_or(""); }

std::vector<std::string> Application::OpenWindows() const {
  if (WindowMgr::INSTANCE == nullptr) return {};
  return WindowMgr::INSTANCE->OpenWindowNames();
}

void Application::InitClients() {
  parts->httpUtil = std::make_shared<HttpUtil>(engine->Http());
  ServerClientEnvironment environment;
  environment.gameId = [] {
    return NativeStorageMgr::INSTANCE != nullptr ? NativeStorageMgr::INSTANCE->GetGameId() : "";
  };
  environment.gameVersion = settings.version;
  environment.gamePlatform = Platform::PlatformName();
  environment.isIPad = Platform::IsIPad();
  environment.nowMs = [] { return TimeSyncMgr::GetCurMillisecond(); };
  environment.randomString = [](int length) { return RandomUtil::RandomString(length); };
  environment.token = [] {
    if (UserSvr::INSTANCE == nullptr) return std::string();
    return UserSvr::INSTANCE->GetToken().value_or("");
  };
  parts->httpServerMgr = std::make_unique<HttpServerMgr>(parts->httpUtil, std::move(environment));
  parts->httpServerMgr->Init(outside.serverUrl, settings.appSecret);
  parts->configRemote = std::make_unique<ServerConfigRemote>(*parts->httpServerMgr, *parts->httpUtil, settings.version);
  ReportServerMgr::Environment reportEnvironment;
  reportEnvironment.gameId = [] {
    if (UserSvr::INSTANCE == nullptr || UserSvr::INSTANCE->IsDataNull()) return std::string();
    return UserSvr::INSTANCE->Get().gameId;
  };
  reportEnvironment.version = settings.version;
  reportEnvironment.platform = Platform::PlatformName();
  parts->reportServerMgr = std::make_unique<ReportServerMgr>(parts->httpUtil, std::move(reportEnvironment));
  parts->reportServerMgr->Init(outside.reportUrl);
}

void Application::InitStore() {
  // The development tools may have opened it already, to set documents before the first frame.
  if (LocalStorageUtil::IsReady()) {
    return;
  }
  LocalStorageUtil::Init(dataDir, StorageKeys{settings.storageKey, settings.storageKeyAppend});
}

void Application::UpdateConfigCopies(std::function<void()> done) {
  parts->configVersionMgr.Init(parts->configRemote.get(), std::move(done));
}

void Application::LoadTables() { parts->mainConfigMgr.Init(); }

SoundSwitchStore* Application::SoundSwitches() { return &parts->soundSwitches; }

ReportServerMgr* Application::Reports() { return parts->reportServerMgr.get(); }

}  // namespace lk
