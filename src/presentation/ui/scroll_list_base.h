#pragma once

#include <cstddef>

#include <glm/vec2.hpp>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Node;
class ScrollView;
struct DragPos;

// The space around the row inside the content area.
struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

// What every horizontal scroll list shares, whatever it shows: the engine's scroll view on the same node (its
// viewport and content area), the list's padding and spacing, and the drags that item views pass on to it. The
// typed list on top keeps the entries and their views.
class ScrollListBase : public Component {
 public:
  ScrollListBase();

  // Raised on every change of the normalised position, also one made by ScrollTo.
  Event<> onScrollEvent;

  Padding listPadding;
  float itemSpacing = 10.0f;

  glm::vec2 ContentSize() const { return contentSize; }
  float ViewportWidth() const;
  ScrollView& View() const;
  Node& Content() const;

  // A drag that began on an item view and was found horizontal is passed on here, so it scrolls the list.
  void OnBeginDrag(const DragPos& dragPos);
  void OnDrag(const DragPos& dragPos);
  void OnEndDrag(const DragPos& dragPos);

  // The scroll view's report of a new normalised position.
  virtual void OnScroll(glm::vec2 pos) = 0;
  virtual void UpdateLayout() = 0;
  virtual void UpdateVisitable() = 0;

  void Bind(Binder& bind) override;
  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate(float step) override;

 protected:
  void SetContentSize(glm::vec2 size);

  Handle<ScrollView> scrollView;
  glm::vec2 contentSize{-1.0f};
};

}  // namespace lk
