/*
 * Registers the drag layer's component, which adds no behaviour of its own.
 */
#include "screens/board/drag_tile_parent.h"

#include "engine/scene/component_registry.h"

namespace lk {

LK_REGISTER_COMPONENT(DragTileParent);

}  // namespace lk
