#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace lk {

struct PointerEvent;

// The pointer data of one drag step: the engine's event of the latest step, its screen position (canvas pixels
// from the bottom left) and that point in the world. One per drag helper, reused for every step of every drag.
struct DragPos {
  PointerEvent* pointerEventData = nullptr;
  glm::vec2 screenPos{0.0f};
  glm::vec3 worldPos{0.0f};

  void UpdateData(PointerEvent& eventData);
};

}  // namespace lk
