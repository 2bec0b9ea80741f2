/*
 * Sends the player from the lack-of-diamonds notice to the shop's recharge page through its one
 * button.
 */
#include "screens/shop/mall/diamond_lack_window.h"

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/widgets/button.h"
#include "presentation/ui/window_registry.h"
#include "screens/shop/mall/mall_mgr.h"

namespace lk {

LK_REGISTER_COMPONENT(DiamondLackWindow);
LK_REGISTER_WINDOW(DiamondLackWindow, "Prefab/Window/Mall/DiamondLackWindow");

void DiamondLackWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("goButton", goButton);
}

void DiamondLackWindow::AddEvent() { goButton->onClick.Add(this, &DiamondLackWindow::OnGoBtnClick); }

void DiamondLackWindow::RemoveEvent() {
  if (goButton) {
    goButton->onClick.RemoveOwner(this);
  }
}

// Taps are ignored while the window is not interactable. The shop is asked for before this window
// closes; without a MallMgr the tap just closes the window.
void DiamondLackWindow::OnGoBtnClick() {
  if (!Interactable()) {
    return;
  }
  if (MallMgr::INSTANCE != nullptr) {
    MallMgr::INSTANCE->ShowShopWindow(ShopPageEnum::RE_CHARGE);
  }
  Close();
}

}  // namespace lk
