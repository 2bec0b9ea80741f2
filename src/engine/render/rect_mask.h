#pragma once

#include "engine/scene/component.h"

namespace lk {

// Clips everything below its node to the node's rectangle, for drawing and for the pointer alike.
class RectMask : public Component {
  LK_COMPONENT(RectMask)
 public:
  RectMask() { MarkMask(); }
};

}  // namespace lk
