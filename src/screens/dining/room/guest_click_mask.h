#pragma once

#include "engine/events/event.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace lk {

// The tap area laid over the special guest. It stands in front of the room's drag area, so a tap on him is his.
class GuestClickMask : public Component, public IPointerClickHandler {
  LK_COMPONENT(GuestClickMask)
 public:
  void OnPointerClick(PointerEvent& event) override;
  void Remove();

  Event<> onClick;
};

}  // namespace lk
