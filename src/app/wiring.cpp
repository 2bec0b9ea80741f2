// Connects the ports that the lower layers declare to what the application holds. Each entry checks that its
// target is still alive, since a port may be called while the game is going down.

#include "app/app_parts.h"
#include "app/application.h"
#include "app/home.h"
#include "app/main_manager.h"
#include "app/startup_hooks.h"
#include "foundation/clock/refresh_mgr.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/ports.h"
#include "foundation/util/log.h"
#include "presentation/ui/window_mgr.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/online/server/param_map.h"
#include "rules/online/server/report_server_mgr.h"
#include "rules/ports.h"
#include "rules/records/service/main_svr.h"
#include "rules/records/service/svr_links.h"
#include "rules/services/service_ticks.h"
#include "screens/panels/profile/cheat_window.h"

namespace lk {
namespace {

// The game server's client, or null after the failure is reported to `fail`.
HttpServerMgr* ServerOr(const RulesPorts::Fail& fail) {
  // A null return means the failure has already been reported, so callers just stop. `fail` is
  // only borrowed here, which lets a caller still move it into the request afterwards.
  if (HttpServerMgr::INSTANCE == nullptr && fail) {
    fail(-1, "no server client");
  }
  return HttpServerMgr::INSTANCE;
}

void WireFoundation(AppParts& parts) {
  FoundationPorts::isHomeScene = [] { return MainManager::IsHomeScene(); };
  FoundationPorts::storeHeldInMemory = [] { Home::NoticeStoreHeldInMemory(); };
  FoundationPorts::advanceMainTick = [](int ms) { ServiceTicks::MainTick(ms); };
  FoundationPorts::advanceCountDownTick = [](int ms) { ServiceTicks::CountDownTick(ms); };
  // `parts` is captured by reference, as in the legacy import below, so it must outlive these
  // ports. The report client inside it is looked up on each call, and without one the report is
  // dropped.
  FoundationPorts::reportException = [&parts](const std::string& position,
                                              const FoundationPorts::ReportParams& params) {
    if (!parts.reportServerMgr) return;
    ParamMap query;
    for (const auto& [key, value] : params) query.Set(key, value);
    parts.reportServerMgr->ReportException(position, &query);
  };
}

void WireBackup(AppParts& parts) {
  SvrLinks& links = SvrLinks::Get();
  links.deviceGameId = [] {
    // Without the native store the id is an empty string, so a caller gets a value either way.
    return NativeStorageMgr::INSTANCE != nullptr ? NativeStorageMgr::INSTANCE->GetGameId() : "";
  };
  // The backup: the service connects its own upload (on each pause, quit and level gained); here the start-up's
  // fetch and restore.
  FoundationPorts::saveMarkedDocuments = [] {
    if (MainSvr::INSTANCE != nullptr) MainSvr::INSTANCE->FlushMarked();
  };
  StartupHooks::getServerBackupData = [](int level, int exp, std::function<void(const UserBackupDataDTO*)> success,
                                         StartupHooks::Fail fail) {
    // The failure has to be reported: the second login step waits for one of its two callbacks,
    // and with neither the player would get no enter button to try again.
    if (BackupDataRecoverySvr::INSTANCE == nullptr) {
      if (fail) fail(-1, "no backup service");
      return;
    }
    BackupDataRecoverySvr::INSTANCE->GetServerBackupData(level, exp, std::move(success), std::move(fail));
  };
  StartupHooks::recoveryNewestBackupDataIfNeed = [](const UserBackupDataDTO& backup) {
    // Here a missing service only means that nothing is restored; the start-up goes on with the
    // local store.
    if (BackupDataRecoverySvr::INSTANCE != nullptr) {
      BackupDataRecoverySvr::INSTANCE->RecoveryNewestBackupDataIfNeed(&backup);
    }
  };
  // The earlier release's saved game, looked for when the first play of this device asks for it.
  StartupHooks::legacyRecoveryAllData = [&parts] {
    // Built on the first request and kept in `parts`, so a run that does not ask for the import
    // does not resolve the old database path either.
    if (!parts.legacyDataRecoverySvr) {
      const Application& app = Application::Get();
      parts.legacyDataRecoverySvr = std::make_unique<LegacyDataRecoverySvr>(
          LegacyDataRecoverySvr::ResolveDbPath(app.GetSettings().legacyDbPath, app.DataDir()));
    }
    parts.legacyDataRecoverySvr->RecoveryAllData();
  };
  links.saveLevelToServer = [](int level) {
    if (HttpServerMgr::INSTANCE != nullptr) HttpServerMgr::INSTANCE->SaveLevel(level, nullptr, nullptr);
  };
}

void WireRules() {
  RulesPorts::sendGameOperationEvent = [](const std::string& key, const std::string& eventKey) {
    AnalysisMgr::SendGameOperationEventByKey(key, eventKey);
  };
  RulesPorts::sendGameOperationEventById = [](const std::string& key, const std::string& id,
                                              const std::string& eventKey) {
    AnalysisMgr::SendGameOperationEventByKeyAndId(key, id, eventKey);
  };
  RulesPorts::getPaySuccessTradeOrder = [](std::function<void(const GetTradeOrderListDTO*)> success,
                                           RulesPorts::Fail fail) {
    if (HttpServerMgr* server = ServerOr(fail)) {
      server->GetPaySuccessTradeOrder(
          [success = std::move(success)](std::optional<GetTradeOrderListDTO> dto) { success(dto ? &*dto : nullptr); },
          std::move(fail));
    }
  };
  RulesPorts::finishTradeOrder = [](const std::string& id, std::function<void()> success, RulesPorts::Fail fail) {
    if (HttpServerMgr* server = ServerOr(fail)) {
      server->FinishTradeOrder(id, std::move(success), std::move(fail));
    }
  };
  RulesPorts::getTradeOrder = [](const std::string& id, std::function<void(const TradeOrderDTO*)> success,
                                 RulesPorts::Fail fail) {
    if (HttpServerMgr* server = ServerOr(fail)) {
      server->GetTradeOrder(
          id, [success = std::move(success)](std::optional<TradeOrderDTO> dto) { success(dto ? &*dto : nullptr); },
          std::move(fail));
    }
  };
  RulesPorts::getProductList = [](std::function<void(const GetAllProductDTO*)> success, RulesPorts::Fail fail) {
    if (HttpServerMgr* server = ServerOr(fail)) {
      // An empty answer is passed on as null here, whereas the login step replaces it with an
      // empty list.
      server->GetProductList(
          [success = std::move(success)](std::optional<GetAllProductDTO> dto) { success(dto ? &*dto : nullptr); },
          std::move(fail));
    }
  };
  RulesPorts::runLater = [](int delayMs, std::function<void()> action) {
    // The port has no failure callback, so the log line is the only trace of a dropped action.
    if (RefreshMgr::INSTANCE == nullptr) {
      Log::Warning("runLater: no game clock, an action is dropped");
      return;
    }
    // The port counts in milliseconds and the clock in seconds: 1500 becomes 1.5.
    RefreshMgr::INSTANCE->DelayDo(static_cast<float>(delayMs) / 1000.0f, std::move(action));
  };
  // The developer window's switch, read where dishes are built.
  RulesPorts::cheatFreeLevelUp = [] { return CheatWindow::IsDishFreeLevelUp(); };
}

void WireSdk() {
  SdkMgr::hooks.showLocalizedToast = [](const std::string& key) {
    if (WindowMgr::INSTANCE != nullptr) {
      // The key is translated when the toast is shown, so the text follows the language in use at
      // that moment.
      WindowMgr::INSTANCE->ShowToast(LocalizationMgr::INSTANCE.GetLocalizationText(key), 1.0f, 0.3f, 0.2f);
    }
  };
  // The developer window's switch, read where advertisements play.
  SdkMgr::hooks.cheatSkipAd = [] { return CheatWindow::IsSkipAd(); };
}

}  // namespace

// Stores callbacks and calls no manager: each is looked up when its port is used, so this may run
// before they exist, and the four calls do not depend on their order. The static reset in the
// login code empties the StartupHooks, so a new application has to be wired after that reset.
void WireApplication(AppParts& parts) {
  WireFoundation(parts);
  WireBackup(parts);
  WireRules();
  WireSdk();
}

}  // namespace lk
