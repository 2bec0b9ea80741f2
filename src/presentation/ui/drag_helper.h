#pragma once

#include <vector>

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "presentation/ui/drag_interfaces.h"
#include "presentation/ui/drag_pos.h"

namespace lk {

// Turns the engine's drag reports for its node into the game's drag steps, delivered to every component on the
// same node that takes them, in template order. It ends a drag itself, on the first fixed step at which the
// primary pointer is no longer held; the engine's own end of a drag plays no part.
class DragHelper : public Component, public IBeginDragHandler, public IDragHandler {
  LK_COMPONENT(DragHelper)
 public:
  DragHelper();

  bool IsDragging() const { return isDragging; }
  const DragPos& GetDragPos() const { return dragPos; }

  void OnBeginDrag(PointerEvent& eventData) override;
  void OnDrag(PointerEvent& eventData) override;
  void Awake() override;
  void FixedUpdate(float step) override;

  void RealOnBeginDrag(DragPos& pos);
  void RealOnDrag(DragPos& pos);
  void RealOnEndDrag(DragPos& pos);

 protected:
  std::vector<IBeginDrag*> beginDrags;
  std::vector<IDrag*> drags;
  std::vector<IEndDrag*> endDrags;
  DragPos dragPos;
  bool isDragging = false;
};

}  // namespace lk
