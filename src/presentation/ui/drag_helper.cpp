/*
 * Keeps one drag state per helper and fans each step out to the receivers gathered in Awake.
 * Pointer events refresh the shared dragPos before a step is delivered, while the end comes from
 * polling in FixedUpdate and reuses the data of the last event.
 */
#include "presentation/ui/drag_helper.h"

#include "engine/core/engine.h"
#include "engine/input/pointer_input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace lk {

LK_REGISTER_COMPONENT(DragHelper);

// FixedUpdate is the one place here that ends a drag, so the helper must ask for fixed steps.
DragHelper::DragHelper() { WantUpdates(FIXED_UPDATE); }

void DragHelper::Awake() {
  beginDrags = GetNode().GetComponents<IBeginDrag>();
  drags = GetNode().GetComponents<IDrag>();
  endDrags = GetNode().GetComponents<IEndDrag>();
}

void DragHelper::OnBeginDrag(PointerEvent& eventData) {
  dragPos.UpdateData(eventData);
  RealOnBeginDrag(dragPos);
}

void DragHelper::OnDrag(PointerEvent& eventData) {
  dragPos.UpdateData(eventData);
  RealOnDrag(dragPos);
}

void DragHelper::FixedUpdate(float) {
  if (isDragging && !Engine::Get().Input().PrimaryHeld()) {
    RealOnEndDrag(dragPos);
  }
}

void DragHelper::RealOnBeginDrag(DragPos& pos) {
  if (isDragging) {
    return;
  }
  isDragging = true;
  for (IBeginDrag* receiver : beginDrags) {
    receiver->OnBeginDrag(pos);
  }
}

void DragHelper::RealOnDrag(DragPos& pos) {
  if (!isDragging) {
    return;
  }
  for (IDrag* receiver : drags) {
    receiver->OnDrag(pos);
  }
}

void DragHelper::RealOnEndDrag(DragPos& pos) {
  // Cleared before the receivers run, so IsDragging() already reads false inside them.
  isDragging = false;
  for (IEndDrag* receiver : endDrags) {
    receiver->OnEndDrag(pos);
  }
}

}  // namespace lk
