#pragma once

namespace lk {

class Clocks;

// Runs every live tween once a frame, in the frame's routine step.
class TweenRunner {
 public:
  explicit TweenRunner(const Clocks& clocks) : clocks(clocks) {}
  void Run() {}

 private:
  const Clocks& clocks;
};

}  // namespace lk
