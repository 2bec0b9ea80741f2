#pragma once

#include <functional>

namespace lk {

// The few calls that the presentation layer makes into the layers above it. The application's wiring connects
// them; left unconnected (as in tests) they do nothing.
class PresentationPorts {
 public:
  // Moves the dining room's two guest pause switches (seat time and automatic settlement) by `delta`: -1 while
  // a care window holds the guests, +1 when it lets them go.
  static inline std::function<void(int delta)> moveGuestPauseSwitches;

  static void MoveGuestPauseSwitches(int delta);
};

}  // namespace lk
