/*
 * Flips a stored flag on a click and shows or hides the check mark to match, raising
 * onValueChanged last so that listeners find the new state in place. Bind loads the flag directly
 * and raises nothing.
 */
#include "engine/widgets/toggle.h"

#include "engine/core/fault.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace lk {

LK_REGISTER_COMPONENT(Toggle);
LK_REGISTER_TAG("toggle", {"Image", "Toggle"});

void Toggle::SetIsOn(bool value, bool notify) {
  if (value == isOn) {
    return;
  }
  isOn = value;
  Show();
  if (notify) {
    Fault::Guard("toggle " + GetNode().Path(), [&] { onValueChanged.Raise(isOn); });
  }
}

void Toggle::Show() {
  if (Node* mark = checkmark.Get()) {
    mark->SetActive(isOn);
  }
}

void Toggle::OnPointerClick(PointerEvent&) {
  // This blocks clicks alone; code can still call SetIsOn.
  if (interactable) {
    SetIsOn(!isOn);
  }
}

void Toggle::Bind(Binder& bind) {
  bind("checkmark", checkmark);
  bind.Field("on", isOn);
  bind.Field("interactable", interactable);
  Show();
}

}  // namespace lk
