/*
 * Default behaviour shared by graphics: a pointer test in the node's local space, the reset of
 * change tracking, and the common bound fields.
 */
#include "engine/render/graphic.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"

namespace lk {

bool Graphic::Hit(glm::vec2 worldPoint) const {
  const Node& node = GetNode();
  return node.LocalRect().Contains(node.WorldToLocal(worldPoint));
}

void Graphic::TakeChanges() {
  // The result is dropped: the call only refreshes the matrix before the moved mark is cleared.
  GetNode().WorldMatrix();
  changed = false;
  ClearMoved();
}

void Graphic::Bind(Binder& bind) {
  MarkChanged();
  bind.Field("color", color);
  float alpha = color.a;
  // Bound after the colour, so a separate alpha wins over the colour's own.
  if (bind.Field("color-alpha", alpha)) color.a = alpha;
  bind.Field("touch", raycastTarget);
}

}  // namespace lk
