#pragma once

#include <glm/vec2.hpp>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"

namespace lk {

// The drop target on which a dragged normal dish is offered for sale. Its hit rectangle is taken once, where
// the area stands when it is created, and counts only while the area is shown.
class DeleteArea : public Component, public SingleInstance<DeleteArea> {
  LK_COMPONENT(DeleteArea)
 public:
  static constexpr float WIDTH = 108.0f;
  static constexpr float HEIGHT = 126.0f;

  void Start() override;
  // Bounds included.
  // Takes the area's bounds first when Start has not yet done so.
  bool IsOnAreaByWorldPos(glm::vec2 worldPos);
  // Where the coins of a sale start.
  glm::vec2 Pos() const { return pos; }

 private:
  void TakeBounds();

  bool hasBounds = false;
  float minX = 0.0f;
  float maxX = 0.0f;
  float minY = 0.0f;
  float maxY = 0.0f;
  glm::vec2 pos{0.0f};
};

}  // namespace lk
