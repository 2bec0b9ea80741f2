// The offers' part of the home scene: the keeper that advertisement rewards are bound to, the sprite finder,
// and the window that welcomes a returning player with the coins earned while away.
#include "engine/scene/node.h"
#include "presentation/ui/window_mgr.h"
#include "screens/home_setup.h"
#include "screens/shop/offers/offline_earning_window.h"
#include "screens/shop/offers/reward_ad.h"

namespace lk {
namespace {

constexpr int OFFERS_STEP = HomeSetup::TOP_BAR + 1;

LK_HOME_SETUP(OFFERS_STEP, "reward offers", [](Node& sceneRoot) {
  if (RewardAdScene::INSTANCE == nullptr) {
    sceneRoot.AddChild("RewardAdScene").AddComponent<RewardAdScene>();
  }
  HomeSetup::showOfflineEarning = [](int coins) {
    if (coins <= 0 || WindowMgr::INSTANCE == nullptr) {
      return;
    }
    WindowMgr::INSTANCE->AddToWindowQueue([]() -> WindowBase* {
      if (WindowMgr::INSTANCE == nullptr) {
        return nullptr;
      }
      auto* window = WindowMgr::INSTANCE->Show<OfflineEarningWindow>();
      if (window != nullptr) {
        window->UpdateData();
      }
      return window;
    });
  };
});

}  // namespace
}  // namespace lk
