#pragma once

namespace lk {

// What other playtest commands may ask of the running stand-ins.
class StandinControl {
 public:
  // One of eight SDK outcomes: each advertisement outcome but "none", and each payment outcome.
  static void RandomOutcome(int which);
};

}  // namespace lk
