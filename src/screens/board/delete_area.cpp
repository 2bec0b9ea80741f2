/*
 * Keeps a fixed-size rectangle centred on the node and tests world positions against it. Start
 * measures it, or a query that comes earlier.
 */
#include "screens/board/delete_area.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "foundation/util/log.h"

namespace lk {

LK_REGISTER_COMPONENT(DeleteArea);

void DeleteArea::Start() { TakeBounds(); }

void DeleteArea::TakeBounds() {
  pos = glm::vec2(GetNode().WorldPosition());
  // Half the size goes to each side: a centre at x 100 gives 46 to 154.
  minX = pos.x - WIDTH / 2.0f;
  maxX = pos.x + WIDTH / 2.0f;
  minY = pos.y - HEIGHT / 2.0f;
  maxY = pos.y + HEIGHT / 2.0f;
  hasBounds = true;
  Log::Info("x: [{0}, {1}], y: [{2}, {3}]", minX, maxX, minY, maxY);
}

bool DeleteArea::IsOnAreaByWorldPos(glm::vec2 worldPos) {
  if (!GetNode().ActiveInHierarchy()) {
    return false;
  }
  if (!hasBounds) {
    TakeBounds();
  }
  return worldPos.x >= minX && worldPos.x <= maxX && worldPos.y >= minY && worldPos.y <= maxY;
}

}  // namespace lk
