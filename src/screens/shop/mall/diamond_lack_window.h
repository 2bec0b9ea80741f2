#pragma once

#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"

namespace lk {

class Button;

// Says that the diamonds do not reach and offers the way to the mall's recharge page.
class DiamondLackWindow : public WindowBase {
  LK_COMPONENT(DiamondLackWindow)
 public:
  void Bind(Binder& bind) override;
  void AddEvent() override;
  void RemoveEvent() override;
  void OnGoBtnClick();

 private:
  Handle<Button> goButton;
};

}  // namespace lk
