#pragma once

#include <functional>

namespace lk {

// Game state that lives in static storage (event holders, counters) registers how to reset itself here. The
// application resets it all when it is destroyed, so the next one in the same process starts clean.
class StaticState {
 public:
  // Returns a value so that a namespace-scope registration can run during static initialisation.
  static bool Register(std::function<void()> reset);
  static void ResetAll();
};

}  // namespace lk
