/*
 * Brings up the home scene: Awake publishes the instance and prepares MainManager, then Start runs
 * the screen set-ups, resets the cameras and branches on first play. A store notice can come
 * before any of this, so it waits in a file-level flag, tried at once if a Home exists and again
 * at the end of Init.
 */
#include "app/home.h"

#include "app/main_manager.h"
#include "app/open_scene_animation.h"
#include "engine/core/engine.h"
#include "engine/core/scheduler.h"
#include "engine/core/static_state.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/util/log.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/ui/window_mgr.h"
#include "rules/online/sdk/push_mgr.h"
#include "rules/records/profile/time_filter_svr.h"
#include "rules/services/tile_svr.h"
#include "screens/home_setup.h"

namespace lk {

LK_REGISTER_COMPONENT(Home);

namespace {
bool storeNoticePending = false;
const bool kReset = StaticState::Register([] { storeNoticePending = false; });
}  // namespace

void Home::NoticeStoreHeldInMemory() {
  (void)kReset;
  storeNoticePending = true;
  if (instance != nullptr) ShowPendingStoreNotice();
}

// Without a WindowMgr the flag stays set, so the notice is kept for the next try.
void Home::ShowPendingStoreNotice() {
  if (!storeNoticePending || WindowMgr::INSTANCE == nullptr) return;
  storeNoticePending = false;
  WindowMgr::INSTANCE->ShowToast(LocalizationMgr::INSTANCE.GetLocalizationText(STORE_HELD_TOAST_KEY));
}

void Home::Awake() {
  instance = this;
  MainManager::Init();
}

void Home::OnDestroy() {
  // A newer Home may already have taken the pointer, and its entry must survive the old one's end.
  if (instance == this) instance = nullptr;
}

void Home::Start() { Init(); }

void Home::Init() {
  Log::Info("fix screen...");
  HomeSetup::RunAll(GetNode());
  if (WindowMgr::INSTANCE != nullptr) {
    WindowMgr::INSTANCE->ResetCamera();
  }
  if (EffectMgr::INSTANCE != nullptr) {
    EffectMgr::INSTANCE->ResetCamera();
  }
  // A missing TimeFilterSvr counts as a returning player.
  if (TimeFilterSvr::INSTANCE != nullptr && TimeFilterSvr::INSTANCE->IsFirstTimePlay()) {
    FirstTimeInit();
  } else {
    NonFirstTimeInit();
  }
  ShowPendingStoreNotice();
}

void Home::FirstTimeInit() {
  if (HomeSetup::showTutorialBeginner) HomeSetup::showTutorialBeginner();
  if (WindowMgr::INSTANCE != nullptr) {
    if (auto* story = WindowMgr::INSTANCE->Show<OpenSceneAnimation>()) {
      // The story may end after this Home is gone; the handle lets the callback notice that, where
      // a bare this could not.
      Handle<Home> self(this);
      story->Play([self] {
        if (self) Engine::Get().GetScheduler().Delay(*self, CHECK_NETWORK_DELAY, [self] { self->CheckNetwork(); });
      });
    }
  }
  PushMgr::SetupNewGamerNotify();
}

void Home::NonFirstTimeInit() {
  ShowNonFirstTimeWindowQueue();
  Engine::Get().GetScheduler().Delay(*this, CHECK_NETWORK_DELAY, [this] { CheckNetwork(); });
}

void Home::ShowNonFirstTimeWindowQueue() {
  // No TileSvr counts as 0 coins, and 0 or less opens nothing; 50 coins go to the hook, or just to
  // the log when none is set.
  const int coins = TileSvr::INSTANCE != nullptr ? TileSvr::INSTANCE->GetOfflineEarningCoin() : 0;
  if (coins <= 0) return;
  if (!HomeSetup::showOfflineEarning) {
    Log::Warning("offline earnings of {0} coins, and no window to show them", coins);
    return;
  }
  HomeSetup::showOfflineEarning(coins);
}

}  // namespace lk
