#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace lk {

// The pointer data of one drag step: where the pointer is on the screen (canvas pixels from the bottom left) and
// that point in the world. One per drag helper, reused for every step of every drag.
struct DragPos {
  glm::vec2 screenPos{0.0f};
  glm::vec3 worldPos{0.0f};
  // The movement since the previous step, in screen pixels.
  glm::vec2 delta{0.0f};

  void UpdateData(glm::vec2 screen, glm::vec3 world, glm::vec2 moved) {
    screenPos = screen;
    worldPos = world;
    delta = moved;
  }
};

}  // namespace lk
