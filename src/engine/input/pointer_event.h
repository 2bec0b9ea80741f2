#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/canvas.h"
#include "engine/scene/handle.h"

namespace lk {

class Node;

// What the pointer did, as handlers see it. Positions are world pixels (origin in the middle of the canvas,
// y up); ScreenPosition gives canvas pixels from the bottom left. One object serves a whole press, from down
// to up, so a handler may keep it and forward it to another node.
struct PointerEvent {
  glm::vec2 position{0.0f};
  glm::vec2 pressPosition{0.0f};
  glm::vec2 delta{0.0f};  // since the previous report
  glm::vec2 scrollDelta{0.0f};
  Handle<Node> pressTarget;  // the node that the press went to
  Handle<Node> dragTarget;   // the node that receives the drag
  bool dragging = false;
  bool eligibleForClick = true;

  glm::vec2 ScreenPosition() const { return position + kCanvasSize * 0.5f; }
};

// A component that wants the pointer implements one or more of these. The press, the click and the drag each
// go to the first node, from the one hit up through its parents, that has a component taking them.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent& event) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent& event) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEvent& event) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEvent& event) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEvent& event) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEvent& event) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEvent& event) = 0;
};

}  // namespace lk
