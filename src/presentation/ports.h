#pragma once

#include <functional>

#include <glm/vec2.hpp>

namespace lk {

// The few calls that the presentation layer makes into the layers above it. The application's wiring connects
// them; left unconnected (as in tests) they do nothing.
class PresentationPorts {
 public:
  // Moves the dining room's two guest pause switches (seat time and automatic settlement) by `delta`: -1 while
  // a care window holds the guests, +1 when it lets them go.
  static inline std::function<void(int delta)> moveGuestPauseSwitches;

  // Where a flying reward of an item type lands in the top bar (the diamond icon, the coin icon, else the level),
  // in world pixels.
  static inline std::function<glm::vec2(int itemType)> itemFlyTarget;

  static void MoveGuestPauseSwitches(int delta);
  // The origin when nothing is connected.
  static glm::vec2 ItemFlyTarget(int itemType);
};

}  // namespace lk
