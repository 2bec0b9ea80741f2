/*
 * Tests a world point against a press area in the node's local space, and binds the two fields
 * that shape that area.
 */
#include "engine/input/collider.h"

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace lk {

LK_REGISTER_COMPONENT(Collider);

bool Collider::Hit(glm::vec2 worldPoint) const {
  const Node& node = GetNode();
  const glm::vec2 local = node.WorldToLocal(worldPoint);
  // Both sides must be positive: a size of (40, 0) falls back to the node's rectangle, and offset
  // then plays no part.
  if (size.x > 0.0f && size.y > 0.0f) {
    return Rect{offset - size * 0.5f, size}.Contains(local);
  }
  return node.LocalRect().Contains(local);
}

void Collider::Bind(Binder& bind) {
  bind.Field("collider-size", size);
  bind.Field("collider-offset", offset);
}

}  // namespace lk
