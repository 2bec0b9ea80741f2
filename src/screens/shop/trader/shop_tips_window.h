#pragma once

#include <functional>
#include <string>

#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"

namespace lk {

class Button;
class Label;

// Asks the player to confirm a trade or a paid refresh. Yes closes it and then runs the action, once; after an
// answer, or while it closes, presses do nothing.
class ShopTipsWindow : public WindowBase {
  LK_COMPONENT(ShopTipsWindow)
 public:
  void UpdateView(const std::string& tips, Action complete);

  void Bind(Binder& bind) override;
  void AddEvent() override;
  void RemoveEvent() override;
  void OnCloseButton() override { OnNo(); }

 private:
  void OnYes();
  void OnNo();

  Handle<Button> noBtn;
  Handle<Button> yesBtn;
  Handle<Label> tipsText;
  Action completeAction;
  bool answered = false;
};

}  // namespace lk
