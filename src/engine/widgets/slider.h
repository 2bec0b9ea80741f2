#pragma once

#include "engine/events/event.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Node;

// A value between a minimum and a maximum, set by pressing or dragging along the node's width. Its `fill`
// child is stretched from the left to the value and its optional `handle` child sits at the value.
class Slider : public Component, public IPointerDownHandler, public IBeginDragHandler, public IDragHandler {
  LK_COMPONENT(Slider)
 public:
  float Value() const { return value; }
  void SetValue(float newValue, bool notify = true);
  float Normalized() const;
  void OnPointerDown(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void Bind(Binder& bind) override;

  Event<float> onValueChanged;

 private:
  void SetFromPointer(const PointerEvent& event);
  void Show();

  Handle<Node> fill;
  Handle<Node> handle;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  float value = 0.0f;
  bool wholeNumbers = false;
  bool interactable = true;
};

}  // namespace lk
