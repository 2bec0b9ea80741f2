#pragma once

#include <glm/vec2.hpp>

#include "engine/events/event.h"
#include "engine/input/pointer_event.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"

namespace lk {

// A pressable thing: it shrinks a little while held, raises onClick when pressed and released on it, and
// greys out (taking no clicks) when not interactable. The button's own listeners run in the order added, so
// a window's handler added at creation runs before a later script's.
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
  LK_COMPONENT(Button)
 public:
  static constexpr float kPressedScale = 0.92f;

  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;
  void Bind(Binder& bind) override;
  void Awake() override;
  void OnDisable() override;
  // Clicks as the pointer would, for code and tests; nothing when not interactable.
  void Click();

  Event<> onClick;

 private:
  void Unpress();

  bool interactable = true;
  bool pressed = false;
  bool scaleOnPress = true;
  glm::vec2 restScale{1.0f};
};

}  // namespace lk
