/*
 * Runs the developer window: each button calls straight into a game service or flips one of two
 * switches kept at file level. Because the switches live outside the window, they survive its
 * closing, and other code reads them through IsSkipAd and IsDishFreeLevelUp. Awake checks the
 * environment before it connects any button, then draws the scene number and the switch states.
 * Handlers that change what is shown redraw it themselves.
 */
#include "screens/panels/profile/cheat_window.h"

#include <fmt/format.h>

#include "engine/core/static_state.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/widgets/button.h"
#include "foundation/util/log.h"
#include "presentation/events/store_scene_event_holder.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/backup/backup_data_recovery_svr.h"
#include "rules/records/config/user_level_config_mgr.h"
#include "rules/records/enums/environment_enum.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/main_svr.h"
#include "rules/services/store_scene_svr.h"
#include "screens/panels/profile/reset_data_window.h"

namespace lk {

LK_REGISTER_COMPONENT(CheatWindow);
LK_REGISTER_WINDOW(CheatWindow, "Prefab/Window/User/CheatWindow");

namespace {

// Kept for the life of the process only: every start begins with both off.
bool skipAd = false;
bool dishFreeLevelUp = false;
// The constant exists for its initialiser, which registers the reset at program start; the
// registered function puts both switches back to off.
const bool kResetSwitches = StaticState::Register([] {
  skipAd = false;
  dishFreeLevelUp = false;
});

const char* EnvironmentText(EnvironmentEnum environment) {
  switch (environment) {
    case EnvironmentEnum::DEV: return "DEV";
    case EnvironmentEnum::TEST: return "TEST";
    case EnvironmentEnum::PROD: return "PROD";
  }
  // Reached by a value outside the enumerators. The switch has no default, so a compiler can warn
  // when an enumerator is added without a case.
  return "UNKNOWN";
}

void Toast(const std::string& text, float seconds) {
  if (WindowMgr::INSTANCE != nullptr) {
    WindowMgr::INSTANCE->ShowToast(text, seconds, 0.3f, 0.2f);
  }
}

}  // namespace

bool CheatWindow::Enable() { return MainSvr::ENVIRONMENT != EnvironmentEnum::PROD; }
// The environment is asked first, so in PROD this reads as off even if the switch itself is on.
bool CheatWindow::IsSkipAd() { return Enable() && skipAd; }
bool CheatWindow::IsDishFreeLevelUp() { return Enable() && dishFreeLevelUp; }
void CheatWindow::NotFinish() { Toast("未完成", 1.0f); }

void CheatWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("increaseExpButton", increaseExpButton);
  bind("increaseCoinButton", increaseCoinButton);
  bind("increaseDiamondButton", increaseDiamondButton);
  bind("resetDataButton", resetDataButton);
  bind("setDataLevelButton", setDataLevelButton);
  bind("preSceneButton", preSceneButton);
  bind("nextSceneButton", nextSceneButton);
  bind("curSceneNum", curSceneNum);
  bind("skipAdButton", skipAdButton);
  bind("skipAdText", skipAdText);
  bind("dishFreeLevelUpButton", dishFreeLevelUpButton);
  bind("dishFreeLevelUpText", dishFreeLevelUpText);
}

void CheatWindow::Awake() {
  WindowBase::Awake();
  // Returns before BindButtons, so in PROD no button of this window ever gets a handler from here,
  // even if the window is on screen until Remove takes effect.
  if (!Enable()) {
    Log::Error("should not show window at environment:{0}", EnvironmentText(MainSvr::ENVIRONMENT));
    Remove();
    return;
  }
  BindButtons();
  ShowSceneNum();
  RefreshAll();
}

void CheatWindow::ShowSceneNum() {
  // Shows 0 when there is no scene service to ask.
  const int scene = StoreSceneSvr::INSTANCE != nullptr ? StoreSceneSvr::INSTANCE->GetCurStoreSceneStay() : 0;
  curSceneNum->SetText(fmt::format("场景 {0}级", scene));
}

void CheatWindow::RefreshAll() {
  // Reads the raw switches instead of IsSkipAd() and its twin. They agree outside PROD, and Awake
  // doesn't get this far in PROD.
  skipAdText->SetText(GetBoolStr(skipAd));
  dishFreeLevelUpText->SetText(GetBoolStr(dishFreeLevelUp));
}

void CheatWindow::RemoveServerBackup() {
  if (BackupDataRecoverySvr::INSTANCE != nullptr) {
    BackupDataRecoverySvr::INSTANCE->RemoveServerBackupData(nullptr, nullptr);
  }
}

void CheatWindow::BindButtons() {
  increaseExpButton->onClick.Add(this, [] {
    if (UserSvr::INSTANCE != nullptr && UserLevelConfigMgr::INSTANCE != nullptr) {
      // The amount is looked up at each press from the level held at that moment, so repeated
      // presses follow the level table instead of adding a fixed sum.
      UserSvr::INSTANCE->IncreaseExp(UserLevelConfigMgr::INSTANCE->GetLevelUpNeedExp(UserSvr::INSTANCE->GetLevel()));
    }
  });
  increaseCoinButton->onClick.Add(this, [] {
    if (UserSvr::INSTANCE != nullptr) UserSvr::INSTANCE->IncreaseCoin(kCoinGift);
  });
  increaseDiamondButton->onClick.Add(this, [] {
    if (UserSvr::INSTANCE != nullptr) UserSvr::INSTANCE->IncreaseDiamond(kDiamondGift, false);
  });
  resetDataButton->onClick.Add(this, [] {
    ResetDataWindow::WipeAndQuit("重新启动游戏");
    RemoveServerBackup();
  });
  setDataLevelButton->onClick.Add(this, [] {
    // The prepared data is set first and the quit is requested last, after the backup removal and
    // the toast that asks for a restart.
    if (MainSvr::INSTANCE != nullptr) {
      MainSvr::INSTANCE->SetDataLevel(FAKE_DATA_PATH);
    }
    RemoveServerBackup();
    Toast("重新启动游戏", 2.0f);
    ResetDataWindow::QuitLater();
  });
  preSceneButton->onClick.Add(this, [this] {
    // The service changes the scene and reports whether it could. On a refusal the handler stops
    // with a toast, so no event is raised for a change that didn't happen; on success the event
    // goes out and the label then reads the new number.
    if (StoreSceneSvr::INSTANCE == nullptr || !StoreSceneSvr::INSTANCE->StoreSceneDemotion()) {
      Toast("已经是最低级场景", 1.0f);
      return;
    }
    StoreSceneEventHolder::ON_STORE_SCENE_CHANGE_EVENT.Raise();
    ShowSceneNum();
  });
  nextSceneButton->onClick.Add(this, [this] {
    if (StoreSceneSvr::INSTANCE == nullptr || !StoreSceneSvr::INSTANCE->StoreSceneUpgrade(-1)) {
      Toast("已经是最高级场景", 1.0f);
      return;
    }
    // Going up raises a different event from going down, so listeners can tell the two apart.
    StoreSceneEventHolder::ON_STORE_SCENE_UPGRADE.Raise();
    ShowSceneNum();
    Toast("升级成功，请等待动画完成", 1.0f);
  });
  skipAdButton->onClick.Add(this, [this] {
    // Flips the shared switch; the redraw is needed because nothing else updates the text.
    skipAd = !skipAd;
    RefreshAll();
  });
  dishFreeLevelUpButton->onClick.Add(this, [this] {
    dishFreeLevelUp = !dishFreeLevelUp;
    RefreshAll();
  });
}

}  // namespace lk
