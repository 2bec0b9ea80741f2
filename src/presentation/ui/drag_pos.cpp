/*
 * Refills the reused drag record from an engine event, putting the world point at z 0.
 */
#include "presentation/ui/drag_pos.h"

#include "engine/input/pointer_event.h"

namespace lk {

void DragPos::UpdateData(PointerEvent& eventData) {
  pointerEventData = &eventData;
  screenPos = eventData.ScreenPosition();
  worldPos = glm::vec3(eventData.position, 0.0f);
}

}  // namespace lk
