#include "foundation/util/scene_object_util.h"

#include "engine/input/pointer_input.h"

namespace lk {

bool SceneObjectUtil::IsPointerOverUIObject() {
  PointerInput& input = Engine::Get().Input();
  return !input.HitTestAll(input.Position()).empty();
}

}  // namespace lk
