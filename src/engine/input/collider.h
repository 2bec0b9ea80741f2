#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace lk {

// A place in the room that takes presses: its node's rectangle, or `size` around the node when set. Where
// colliders overlap, the one with the smallest world z takes the press and what follows it.
class Collider : public Component {
  LK_COMPONENT(Collider)
 public:
  bool Hit(glm::vec2 worldPoint) const;
  void SetSize(glm::vec2 value) { size = value; }
  void Bind(Binder& bind) override;

 private:
  glm::vec2 size{0.0f};
  glm::vec2 offset{0.0f};
};

}  // namespace lk
