/*
 * Runs the start-up as a chain of asynchronous steps in one ActionQueue: a step goes on only by
 * calling its `next`, while a failure ends in LoadFail, which leaves the queue waiting for the
 * enter button. A static counter decides whether the one-time set-up runs before the queue.
 * Answers from the SDK and the server come back through Guarded, because the scene may be gone by
 * then. The second step sets firstPlayLanguage and the last one reads it. The progress bar moves
 * on its own and measures none of this.
 */
#include "app/login.h"

#include <algorithm>
#include <cmath>

#include "app/application.h"
#include "app/main_manager.h"
#include "app/startup_hooks.h"
#include "engine/core/clocks.h"
#include "engine/core/engine.h"
#include "engine/core/static_state.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/clock/refresh_mgr.h"
#include "foundation/json/json_util.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/storage/local_storage_util.h"
#include "foundation/util/fix_screen_util.h"
#include "foundation/util/log.h"
#include "foundation/util/random_util.h"
#include "foundation/util/token_mask.h"
#include "presentation/media/audio_mgr.h"
#include "presentation/ui/window_mgr.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/online/sdk/native_storage_mgr.h"
#include "rules/online/sdk/pay_mgr.h"
#include "rules/online/sdk/platform.h"
#include "rules/online/sdk/push_mgr.h"
#include "rules/online/sdk/sdk_mgr.h"
#include "rules/online/server/http_server_mgr.h"
#include "rules/online/server/param_map.h"
#include "rules/online/server/region.h"
#include "rules/online/server/report_server_mgr.h"
#include "rules/records/profile/time_filter_svr.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/main_svr.h"
#include "rules/records/service/svr_save_path_config.h"
#include "rules/services/mall_svr.h"
#include "rules/services/tile_svr.h"
#include "rules/services/trade_order_svr.h"

namespace lk {

LK_REGISTER_COMPONENT(Login);

namespace {
// A new application is a new run: its first login scene does the one-time set-up again.
const bool kReset = StaticState::Register([] {
  // RealInit counts up before it tests, so from 0 the first login scene sees 1 and takes the
  // first-time path (1 < 2); the next one sees 2 and skips it.
  Login::REAL_INIT_NUMBER = 0;
  Login::instance = nullptr;
  StartupHooks::getServerBackupData = nullptr;
  StartupHooks::recoveryNewestBackupDataIfNeed = nullptr;
  StartupHooks::legacyRecoveryAllData = nullptr;
});
}  // namespace

// The wrapper keeps a weak reference to `alive`, whose one shared owner is dropped in OnDestroy,
// and tests it before `f` can touch a captured `this`. The returned lambda is not mutable, so `f`
// is called as const and cannot be a mutable lambda itself.
template <class F>
auto Login::Guarded(F f) {
  return [weak = std::weak_ptr<bool>(alive), f = std::move(f)](auto&&... args) {
    if (weak.expired()) {
      Log::Warning("an answer for a login scene that has been left is dropped");
      return;
    }
    f(std::forward<decltype(args)>(args)...);
  };
}

void Login::Bind(Binder& bind) {
  bind("phoneBg", phoneBg);
  bind("padBg", padBg);
  bind("enterGameBtn", enterGameBtn);
  bind("progressBar", progressBar);
  bind("progressBarImage", progressBarImage);
}

void Login::Awake() {
  instance = this;
  const bool pad = FixScreenUtil::GetFixScreenEnum() == FixScreenEnum::Pad;
  phoneBg->GetNode().SetActive(!pad);
  padBg->GetNode().SetActive(pad);
  enterGameBtn->GetNode().SetActive(false);
  progressBarImage->SetFillAmount(beginLoadingProgress);
  progressBar->SetActive(true);
  waitProgress = RandomUtil::RandomExclude(minRandomLoadingProgress, maxRandomLoadingProgress);
  enterGameBtn->onClick.Add(this, [this] { OnClickEnterGame(); });
  MainManager::Init();
}

void Login::OnDestroy() {
  // Cleared only while it still points here: when one login scene follows another, the new one may
  // already have put itself there in Awake.
  if (instance == this) instance = nullptr;
  alive.reset();
}

void Login::Start() {
  if (WindowMgr::INSTANCE != nullptr) {
    WindowMgr::INSTANCE->ResetCamera();
  }
  RealInit();
}

void Login::Update(float) {
  // Adds 0.01 for each update, whatever time has passed: from 0.1 to a target of 0.9 takes about
  // 80 updates. The bar then stands still until the scene changes, even if the steps take longer.
  if (progressBarImage && progressBarImage->FillAmount() < waitProgress) {
    progressBarImage->SetFillAmount(progressBarImage->FillAmount() + increaseProgress);
  }
}

void Login::RealInit() {
  ++REAL_INIT_NUMBER;
  Log::Info("RealInit......{0}", REAL_INIT_NUMBER);
  if (IsGameFirstTimeInit()) {
    GameFirstTimeInit();
  } else {
    GameNonFirstTimeInit();
  }
}

std::int64_t Login::TickMs() const { return static_cast<std::int64_t>(Engine::Get().GetClocks().RealTime() * 1000.0); }

void Login::GameFirstTimeInit() {
  Log::Info("GameFirstTimeInit");
  // Taken before any client starts, so the loading time reported later covers the set-up. It also
  // covers a wait at the enter button after a failed step, since a retry does not set it again.
  startInitTime = TickMs();
  Application& app = Application::Get();
  app.InitClients();
  app.InitStore();
  NativeStorageMgr::INSTANCE->Init();
  PayMgr::INSTANCE->Init();
  PushMgr::Init();
  // Each stage starts in the answer of the one before: the tables are loaded only once the config
  // copies are updated and the SDK is ready.
  app.UpdateConfigCopies(Guarded([this] {
    SdkMgr::INSTANCE->Init(Guarded([this] {
      // The listener is a static function, since a logout can come long after this scene is gone.
      SdkMgr::INSTANCE->SetLogoutListener(SdkPlatform::ZELTO, &Login::OnLogout);
      Application::Get().LoadTables();
      StartLoad();
    }));
  }));
}

void Login::GameNonFirstTimeInit() {
  Log::Info("GameNonFirstTimeInit");
  enterGameBtn->GetNode().SetActive(false);
  progressBarImage->SetFillAmount(beginLoadingProgress);
  progressBar->SetActive(true);
  StartLoad();
}

// The order counts: data is loaded for the account that the login settled, and the last action
// needs the services and the language that the second step prepared. That action ignores its
// `next`, because it ends by leaving the scene.
void Login::StartLoad() {
  loadQueue = std::make_unique<ActionQueue>();
  loadQueue->AddAction(LoginAction());
  loadQueue->AddAction(LoadGameDataAction());
  loadQueue->AddAction(GetProductListAction());
  loadQueue->AddAction(CheckUnfinishedTraderOrderAction());
  loadQueue->AddAction([this](const ActionQueue::Next&) { FinallyInit(); });
  Log::Info("StartLoad.QueueStart");
  loadQueue->QueueStart();
}

ActionQueue::Step Login::LoginAction() {
  return [this](const ActionQueue::Next& next) {
    if (Platform::IsEditor()) {
      next();
      return;
    }
    auto fail = Guarded([this](int code, const std::string& msg) { LoadFail(code, msg); });
    SdkMgr::INSTANCE->Login(SdkPlatform::ZELTO, Guarded([this, next, fail](const PlatformUser& user) {
                              Log::Info("ZeltoLogin success, {0}", MaskTokens(JsonUtil::ToString(user)));
                              // Read before the request, so the answer is compared with the very
                              // id that was sent.
                              const std::string localGameId = NativeStorageMgr::INSTANCE->GetGameId();
                              HttpServerMgr::INSTANCE->ZtLogin(
                                  user.token, user.openid, localGameId,
                                  Guarded([this, next, localGameId](std::optional<LoginDTO> dto) {
                                    // A login without an id would bind the device to nothing: nothing is wiped or kept.
                                    if (!dto || dto->gameId.empty()) {
                                      LoadFail(-1, "login answer without a game id");
                                      return;
                                    }
                                    Log::Info("gameId. origin local:{0}, cur login:{1}", localGameId, dto->gameId);
                                    userLoginDto = *dto;
                                    // The reset comes first and the new id is saved last. If the
                                    // run stops in between, the old id is still stored, so the
                                    // next login sees the difference and resets again.
                                    if (dto->gameId != localGameId) MainSvr::INSTANCE->Reset();
                                    UserSvr::INSTANCE->SetUserLogin(dto->token);
                                    NativeStorageMgr::INSTANCE->SaveGameId(dto->gameId);
                                    next();
                                  }),
                                  fail);
                            }),
                            Guarded([this](const std::string& msg) { LoadFail(-1, msg); }));
  };
}

ActionQueue::Step Login::LoadGameDataAction() {
  return [this](const ActionQueue::Next& next) {
    // Called with null when the server has no backup. The restore comes before MainSvr's Init, so
    // that the services start on the restored data, and saving is enabled only after that.
    auto startServices = [this, next](const UserBackupDataDTO* backup) {
      // The server has answered: what was lost is now its to give back, once.
      LocalStorageUtil::ForgetLostDocuments();
      if (backup != nullptr && StartupHooks::recoveryNewestBackupDataIfNeed) {
        StartupHooks::recoveryNewestBackupDataIfNeed(*backup);
      }
      MainSvr::INSTANCE->Init();
      if (!Platform::IsEditor()) MainSvr::INSTANCE->EnableSaveData();
      firstPlayLanguage.reset();
      if (TimeFilterSvr::INSTANCE->IsFirstTimePlay()) {
        // The earlier version's game comes in before any paid order is settled, so that the import cannot
        // overwrite goods delivered in the steps after this one.
        firstPlayLanguage = UserSvr::INSTANCE->GetLanguageEnum();
        Log::Info("first time init");
        if (StartupHooks::legacyRecoveryAllData) StartupHooks::legacyRecoveryAllData();
      }
      next();
    };
    // In the editor saving is not enabled and a first play is not looked for, so firstPlayLanguage
    // stays empty and FinallyInit treats the player as a returning one.
    if (Platform::IsEditor()) {
      MainSvr::INSTANCE->Init();
      next();
      return;
    }
    // A damaged store that lost some of the game asks as a reinstall does, so that the server's whole copy
    // comes back over what was carried from it.
    const bool lost = LocalStorageUtil::HasLostDocuments(std::string(SvrSavePathConfig::PREFIX));
    const std::optional<UserData> stored = lost ? std::nullopt : UserSvr::GetUserDataFromLocalStorage();
    const int level = stored ? stored->level : 0;
    const int exp = stored ? stored->exp : 0;
    if (lost) Log::Warning("the store lost documents; the server's backup is asked for as after a reinstall");
    auto fail = Guarded([this](int code, const std::string& msg) { LoadFail(code, msg); });
    if (StartupHooks::getServerBackupData) {
      StartupHooks::getServerBackupData(level, exp, Guarded(startServices), fail);
      return;
    }
    HttpServerMgr::INSTANCE->GetBackupData(
        level, exp,
        Guarded([startServices](std::optional<UserBackupDataDTO> dto) { startServices(dto ? &*dto : nullptr); }), fail);
  };
}

ActionQueue::Step Login::GetProductListAction() {
  return [this](const ActionQueue::Next& next) {
    if (Platform::IsEditor()) {
      next();
      return;
    }
    // `next` continues a queue that this scene owns, so the success callback is guarded although
    // it does not use `this`.
    HttpServerMgr::INSTANCE->GetProductList(Guarded([next](const std::optional<GetAllProductDTO>& dto) {
                                              // An answer without a value gives an empty product
                                              // list and the start-up goes on; only a reported
                                              // failure stops it here.
                                              MallSvr::INSTANCE->SetAllProductDto(dto.value_or(GetAllProductDTO{}));
                                              next();
                                            }),
                                            Guarded([this](int code, const std::string& msg) { LoadFail(code, msg); }));
  };
}

ActionQueue::Step Login::CheckUnfinishedTraderOrderAction() {
  return [this](const ActionQueue::Next& next) {
    if (Platform::IsEditor()) {
      next();
      return;
    }
    TradeOrderSvr::INSTANCE->CheckUnfinishedOrder(
        Guarded([next] { next(); }), Guarded([this](int code, const std::string& msg) { LoadFail(code, msg); }));
  };
}

void Login::FinallyInit() {
  Log::Info("Start Finally Init.");
  AnalysisMgr::SendGameLoadEvent(Analysis::GameOperationEvent::ENTER_LOADING_PAGE, std::nullopt);
  HttpServerMgr::INSTANCE->SaveLevel(UserSvr::INSTANCE->GetLevel(), nullptr, nullptr);
  ReportUserLogin();
  // The language is set only when the second step found a first play, so its presence serves as
  // the flag. The value read before the import wins over any language the import brought.
  const bool firstPlay = firstPlayLanguage.has_value();
  LocalizationMgr::INSTANCE.Init(firstPlay ? *firstPlayLanguage : UserSvr::INSTANCE->GetLanguageEnum());
  if (!firstPlay) UserNonFirstTimePlayInit();
  ReportInitFinish();
  SdkMgr::INSTANCE->OnUserLogin();
  GlobalMgrPostInit();
  MainManager::GoHome();
}

void Login::ReportUserLogin() {
  Log::Info("Report user login.");
  ReportServerMgr* reports = Application::Get().Reports();
  if (reports == nullptr) return;
  const ParamMap params{{"registerTimeMs", std::to_string(TimeFilterSvr::INSTANCE->GetTimeFilterData().firstLoginTime)},
                        {"region", RegionUtil::curCountryCode}};
  reports->ReportStatistics("ul", &params);
}

void Login::UserNonFirstTimePlayInit() {
  const std::int64_t offline = TimeFilterSvr::INSTANCE->GetOfflineTime();
  Log::Info("non first time init, offline time:{0}", offline);
  TileSvr::INSTANCE->NonFirstTimeInit(offline);
  // The clock's main tick acts only in "Home": the time away pays coins and moves no board timer.
  if (RefreshMgr::INSTANCE != nullptr) {
    RefreshMgr::INSTANCE->RealOnEachMainRefresh(static_cast<int>(static_cast<std::int32_t>(offline)));
  }
}

// Rounds down to whole tenths of a second and caps at 99 seconds: 12345 ms gives 123.45, floored
// to 123 and so 12300, while 120000 ms gives 99000.
std::int64_t Login::GetLoadingTimeMs(std::int64_t elapsedMs) {
  const auto d = static_cast<std::int32_t>(elapsedMs);
  const auto t = static_cast<std::int64_t>(std::floor(static_cast<float>(d) / 100.0f)) * 100;
  return std::min<std::int64_t>(t, 99000);
}

void Login::ReportInitFinish() {
  Log::Info("ReportInitFinish. check");
  // Only the first login scene of a run sets startInitTime, so a later one, reached after a
  // logout, has no start of its own to measure from.
  if (!IsGameFirstTimeInit()) return;
  Log::Info("ReportInitFinish. run");
  const std::int64_t t = GetLoadingTimeMs(TickMs() - startInitTime);
  const AnalysisEvent& event = TimeFilterSvr::INSTANCE->IsFirstTimePlay()
                                   ? Analysis::GameOperationEvent::FIRST_LOADING_GAME_TIME
                                   : Analysis::GameOperationEvent::NEXT_LOADING_GAME_TIME;
  AnalysisMgr::SendGameLoadEvent(event, EventData{{{"timeMs", std::to_string(t)}}});
  Log::Warning("totalLoadingTime = {0}", t);
  AnalysisMgr::SendGameLoadEvent(Analysis::GameOperationEvent::ENTER_GAME_PAGE, std::nullopt);
}

void Login::GlobalMgrPostInit() {
  if (AudioMgr::INSTANCE != nullptr) AudioMgr::INSTANCE->PostInit(Application::Get().SoundSwitches());
}

// Leaves the queue as it is, so the enter button can take it up again. The message may hold a
// token, which is why it is masked before it reaches the log.
void Login::LoadFail(int code, const std::string& msg) {
  Log::Warning("Load failed, {0}, {1}", code, MaskTokens(msg));
  if (WindowMgr::INSTANCE != nullptr) WindowMgr::INSTANCE->ShowToast(LOAD_FAIL_TOAST, 1.0f, 0.3f, 0.2f);
  progressBar->SetActive(false);
  enterGameBtn->GetNode().SetActive(true);
}

void Login::OnClickEnterGame() {
  // Hidden before the queue restarts, so a second tap cannot start the same step twice.
  enterGameBtn->GetNode().SetActive(false);
  Log::Info("OnClickEnterGame.QueueStart");
  if (loadQueue) loadQueue->QueueStart();
}

// May be called while any scene is up, so it uses no member and tests each manager. Saving is
// switched off first, before windows close and the scene changes; the second login step switches
// it on again.
void Login::OnLogout() {
  if (MainSvr::INSTANCE != nullptr) MainSvr::INSTANCE->DisableSaveData();
  if (WindowMgr::INSTANCE != nullptr) WindowMgr::INSTANCE->CloseAllWindow();
  if (SdkMgr::INSTANCE != nullptr) SdkMgr::INSTANCE->HiddenBannerAd("banner_ad");
  MainManager::GoLogin();
}

}  // namespace lk
