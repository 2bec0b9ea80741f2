#pragma once

namespace lk {

// What the game clock's two one-second ticks advance, in their fixed order. The application connects them to
// the clock; the ticks run only in the home scene.
class ServiceTicks {
 public:
  // The board's production timers.
  static void MainTick(int ms);
  // Play time, the trader's shop, one-click merge, the level-two build and exploration.
  static void CountDownTick(int ms);
};

}  // namespace lk
