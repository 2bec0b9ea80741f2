#pragma once

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"

namespace lk {

// The layer above the board and the belt on which a dragged dish picture is drawn, so that it passes over every
// tile while the finger holds it.
class DragTileParent : public Component, public SingleInstance<DragTileParent> {
  LK_COMPONENT(DragTileParent)
};

}  // namespace lk
