#pragma once

#include <glm/vec2.hpp>

#include "engine/events/event.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Node;

// A viewport (its own node, which clips) over a larger `content` child that the pointer drags, the wheel
// scrolls and code moves. A released drag coasts and slows down; past an end the content stretches and
// springs back. The normalised position runs from 0 to 1 on each axis (x from the left, y from the bottom,
// as the content's far edge comes into view), and every change of it raises onValueChanged, whether the
// pointer or code made it. Item views may forward their pointer events to it.
class ScrollView : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public IPointerDownHandler {
  LK_COMPONENT(ScrollView)
 public:
  static constexpr float kDecelerationRate = 0.135f;  // velocity kept after one second
  static constexpr float kElasticity = 0.1f;          // seconds to spring back
  static constexpr float kWheelStep = 60.0f;

  ScrollView() { WantUpdates(LATE_UPDATE); }

  Node* Content() const { return content.Get(); }
  glm::vec2 NormalizedPosition();
  void SetHorizontalNormalizedPosition(float value);
  void SetVerticalNormalizedPosition(float value);
  void StopMovement() { velocity = glm::vec2(0.0f); }
  bool Horizontal() const { return horizontal; }
  bool Vertical() const { return vertical; }

  void OnPointerDown(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnScroll(PointerEvent& event) override;
  void LateUpdate(float deltaTime) override;
  void Bind(Binder& bind) override;
  void Start() override;

  Event<glm::vec2> onValueChanged;

 private:
  // How far the content lies outside where it may rest, in viewport space; zero when inside.
  glm::vec2 Offset(glm::vec2 delta);
  void SetContentPosition(glm::vec2 position);
  void NotifyIfMoved();
  static float RubberDelta(float overStretching, float viewSize);

  Handle<Node> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  bool elastic = true;
  bool dragging = false;
  glm::vec2 velocity{0.0f};
  glm::vec2 pointerStart{0.0f};
  glm::vec2 contentStart{0.0f};
  glm::vec2 previousPosition{0.0f};
  glm::vec2 lastNotified{-1.0f};
};

}  // namespace lk
