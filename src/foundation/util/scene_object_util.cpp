/*
 * Puts a node on a named drawing layer and tests what lies under the pointer.
 */
#include "foundation/util/scene_object_util.h"

#include "engine/input/pointer_input.h"

namespace lk {

void SceneObjectUtil::ResetCamera(Node& node, SortingLayerEnum layer) {
  const std::string name = SortingLayerEnumUtil::GetName(layer);
  // GetName has no name for an unknown layer; the node then keeps the layer it had.
  if (name.empty()) {
    Log::Warning("ResetCamera fail, canvas is null");
    return;
  }
  node.SetSortingLayer(name);
}

bool SceneObjectUtil::IsPointerOverUIObject() {
  PointerInput& input = Engine::Get().Input();
  return !input.HitTestAll(input.Position()).empty();
}

}  // namespace lk
