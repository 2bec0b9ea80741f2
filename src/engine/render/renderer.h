#pragma once

namespace lk {

class World;

// Draws the world into the window's canvas.
class Renderer {
 public:
  void Draw(World&) {}
};

}  // namespace lk
