#pragma once

#include <cmath>

#include <glm/vec2.hpp>

namespace lk {

// The dining room's measures. Rules of the room are stated in room units; the scene is in canvas pixels.
struct DiningSpace {
  static constexpr float UNIT = 100.0f;  // canvas pixels to one room unit
  static constexpr const char* LAYER = "Room";

  static glm::vec2 ToPixels(glm::vec2 units) { return units * UNIT; }

  // Drawing order of whatever stands at a world point: lower in the room is drawn in front.
  static int GetSortingOrder(glm::vec2 worldPixels) { return -static_cast<int>(std::ceil(worldPixels.y)); }
};

}  // namespace lk
