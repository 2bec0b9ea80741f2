/*
 * Settles each drag on one axis and passes it on to that axis's receivers only. The base helper
 * collects the components on the node and calls the begin, drag and end steps here, as this class
 * implements those interfaces too. Begin clears the measure, drag steps fill it until one axis
 * wins, and the end step goes to the winner's receivers.
 */
#include "presentation/ui/drag_direction_helper.h"

#include <cmath>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace lk {

LK_REGISTER_COMPONENT(DragDirectionHelper);

void DragDirectionHelper::Bind(Binder& bind) {
  bind.Field("detect-x", detectX);
  bind.Field("detect-y", detectY);
}

void DragDirectionHelper::Awake() {
  DragHelper::Awake();
  Node& node = GetNode();
  horizontalBeginDrags = node.GetComponents<IHorizontalBeginDrag>();
  horizontalDrags = node.GetComponents<IHorizontalDrag>();
  horizontalEndDrags = node.GetComponents<IHorizontalEndDrag>();
  verticalBeginDrags = node.GetComponents<IVerticalBeginDrag>();
  verticalDrags = node.GetComponents<IVerticalDrag>();
  verticalEndDrags = node.GetComponents<IVerticalEndDrag>();
}

void DragDirectionHelper::OnBeginDrag(DragPos& pos) {
  hasEnsureDirection = false;
  lastScreenPos = pos.screenPos;
  moveX = 0.0f;
  moveY = 0.0f;
}

// The start position stays fixed while the measure grows: at 5, 10 and 15 pixels sideways, moveX
// is 5, 15 and 30, which passes 25. The deciding step reaches only the begin receivers; drag
// receivers start with the next.
void DragDirectionHelper::OnDrag(DragPos& pos) {
  if (hasEnsureDirection) {
    if (isDragHorizontal) {
      for (IHorizontalDrag* receiver : horizontalDrags) receiver->OnHorizontalDrag(pos);
    } else {
      for (IVerticalDrag* receiver : verticalDrags) receiver->OnVerticalDrag(pos);
    }
    return;
  }
  moveX += std::abs(pos.screenPos.x - lastScreenPos.x);
  moveY += std::abs(pos.screenPos.y - lastScreenPos.y);
  // Sideways is tested first, so it wins when both limits are passed in one step.
  if (moveX > detectX) {
    hasEnsureDirection = true;
    isDragHorizontal = true;
    for (IHorizontalBeginDrag* receiver : horizontalBeginDrags) receiver->OnHorizontalBeginDrag(pos);
  } else if (moveY > detectY) {
    hasEnsureDirection = true;
    isDragHorizontal = false;
    for (IVerticalBeginDrag* receiver : verticalBeginDrags) receiver->OnVerticalBeginDrag(pos);
  }
}

void DragDirectionHelper::OnEndDrag(DragPos& pos) {
  // An undecided drag sent no begin, so it sends no end.
  if (!hasEnsureDirection) {
    return;
  }
  if (isDragHorizontal) {
    for (IHorizontalEndDrag* receiver : horizontalEndDrags) receiver->OnHorizontalEndDrag(pos);
  } else {
    for (IVerticalEndDrag* receiver : verticalEndDrags) receiver->OnVerticalEndDrag(pos);
  }
}

}  // namespace lk
