#pragma once

#include <cstddef>

#include <glm/vec2.hpp>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Node;
struct DragPos;

// The space around the row inside the content area.
struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

// What every horizontal scroll list shares, whatever it shows: a viewport, a content area anchored at its top
// left, the normalised position from 0 to 1, drags and the wheel that move it. The typed list on top keeps the
// entries and their views.
class ScrollListBase : public Component {
 public:
  ScrollListBase();

  // Raised on every change of the normalised position, also one made by ScrollTo.
  Event<> onScrollEvent;

  Padding listPadding;
  float itemSpacing = 10.0f;

  glm::vec2 ContentSize() const { return contentSize; }
  glm::vec2 NormalizedPosition() const { return normalizedPosition; }
  // Moves the content; clamped to 0..1. Reports the change through OnScroll.
  void SetNormalizedPosition(glm::vec2 pos);
  float ViewportWidth() const;

  // A drag that began on an item view and was found horizontal is passed on here, so it scrolls the list.
  void OnBeginDrag(const DragPos& dragPos);
  void OnDrag(const DragPos& dragPos);
  void OnEndDrag(const DragPos& dragPos);
  // The wheel: positive moves towards the start.
  void OnWheel(float notches);

  virtual void OnScroll(glm::vec2 pos) = 0;
  virtual void UpdateLayout() = 0;
  virtual void UpdateVisitable() = 0;

  void Bind(Binder& bind) override;
  void FixedUpdate(float step) override;

 protected:
  void SetContentSize(glm::vec2 size);
  Node& Content() const;

  Handle<Node> viewport;
  Handle<Node> content;
  glm::vec2 contentSize{0.0f};
  glm::vec2 normalizedPosition{0.0f};
  bool dragging = false;

 private:
  void PlaceContent();
};

}  // namespace lk
