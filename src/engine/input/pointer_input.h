#pragma once

namespace lk {

class World;

// The one pointer: presses, moves and releases turned into events on the nodes under it.
class PointerInput {
 public:
  explicit PointerInput(World& world) : world(world) {}
  void FixedStep() {}
  void Dispatch() {}

 private:
  World& world;
};

}  // namespace lk
