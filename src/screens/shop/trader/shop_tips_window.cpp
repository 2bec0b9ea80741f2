/*
 * Puts a question to the player and keeps the action passed to UpdateView until an answer comes.
 * The first press accepted by either handler sets answered, which both of them test, so a double
 * tap cannot run the action twice.
 */
#include "screens/shop/trader/shop_tips_window.h"

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "presentation/ui/window_registry.h"

namespace lk {

LK_REGISTER_COMPONENT(ShopTipsWindow);
LK_REGISTER_WINDOW(ShopTipsWindow, "Prefab/Window/Trader/ShopTipsWindow");

void ShopTipsWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("noBtn", noBtn);
  bind("yesBtn", yesBtn);
  bind("tipsText", tipsText);
}

void ShopTipsWindow::AddEvent() {
  noBtn->onClick.Add(this, &ShopTipsWindow::OnNo);
  yesBtn->onClick.Add(this, &ShopTipsWindow::OnYes);
}

void ShopTipsWindow::RemoveEvent() {
  for (Button* button : {noBtn.Get(), yesBtn.Get()}) {
    if (button != nullptr) {
      button->onClick.RemoveOwner(this);
    }
  }
}

void ShopTipsWindow::UpdateView(const std::string& tips, Action complete) {
  tipsText->SetText(tips);
  completeAction = std::move(complete);
}

void ShopTipsWindow::OnYes() {
  if (answered || !Interactable()) {
    return;
  }
  answered = true;
  Close();
  // Moved into a local before it runs, so the call does not go through the window's own field; an
  // empty action is skipped and yes then merely closes.
  if (Action action = std::move(completeAction)) {
    action();
  }
}

void ShopTipsWindow::OnNo() {
  if (answered || !Interactable()) {
    return;
  }
  answered = true;
  Close();
}

}  // namespace lk
