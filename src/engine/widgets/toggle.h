#pragma once

#include "engine/events/event.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Node;

// A switch that a click turns on and off; its `checkmark` child shows while it is on.
class Toggle : public Component, public IPointerClickHandler {
  LK_COMPONENT(Toggle)
 public:
  // Raises onValueChanged when the value changes, unless `notify` is false.
  void SetIsOn(bool value, bool notify = true);
  void OnPointerClick(PointerEvent& event) override;
  void Bind(Binder& bind) override;

  Event<bool> onValueChanged;

 private:
  void Show();

  Handle<Node> checkmark;
  bool isOn = false;
  bool interactable = true;
};

}  // namespace lk
