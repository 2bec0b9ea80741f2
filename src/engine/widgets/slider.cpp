/*
 * Turns a press or drag into a value between two ends and lays the child nodes out to match.
 * Pointer events pass through SetFromPointer to SetValue, which limits, rounds, stores and redraws
 * before it raises onValueChanged. Bind loads the stored value directly and redraws without
 * raising the event.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fault.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace lk {

LK_REGISTER_COMPONENT(Slider);
LK_REGISTER_TAG("slider", {"Image", "Slider"});

float Slider::Normalized() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0.0f; }

void Slider::SetValue(float newValue, bool notify) {
  // The two ends are sorted first because std::clamp needs its low bound not above its high one.
  newValue = std::clamp(newValue, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) {
    newValue = std::round(newValue);
  }
  // A drag that stays within one whole step ends here, with no redraw and no event.
  if (newValue == value) {
    return;
  }
  value = newValue;
  Show();
  if (notify) {
    Fault::Guard("slider " + GetNode().Path(), [&] { onValueChanged.Raise(value); });
  }
}

void Slider::Show() {
  const float t = Normalized();
  if (Node* bar = fill.Get()) {
    bar->SetAnchors({0.0f, 0.0f}, {t, 1.0f});
    bar->SetLocalPosition(glm::vec2(0.0f));
  }
  if (Node* knob = handle.Get()) {
    knob->SetAnchors({t, 0.5f}, {t, 0.5f});
    knob->SetLocalPosition(glm::vec2(0.0f));
  }
}

void Slider::SetFromPointer(const PointerEvent& event) {
  if (!interactable) {
    return;
  }
  const Node& node = GetNode();
  const Rect rect = node.LocalRect();
  const glm::vec2 local = node.WorldToLocal(event.position);
  // A node without width gives the minimum. With the left edge at -50, a width of 200 and a
  // pointer at 0, t is 0.25; on a 0 to 10 range that is 2.5, which whole numbers round to 3.
  const float t = rect.size.x > 0.0f ? std::clamp((local.x - rect.min.x) / rect.size.x, 0.0f, 1.0f) : 0.0f;
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(PointerEvent& event) { SetFromPointer(event); }
void Slider::OnBeginDrag(PointerEvent& event) { SetFromPointer(event); }
void Slider::OnDrag(PointerEvent& event) { SetFromPointer(event); }

void Slider::Bind(Binder& bind) {
  bind("fill", fill);
  bind.Optional("handle", handle);
  bind.Field("min", minValue);
  bind.Field("max", maxValue);
  bind.Field("whole", wholeNumbers);
  bind.Field("interactable", interactable);
  bind.Field("value", value);
  Show();
}

}  // namespace lk
