#pragma once

#include <glm/vec2.hpp>

namespace lk {

// Where the canvas lies in an output of some size: as large as fits whole, centred, on whole output pixels, with
// plain bars beside or above it. Everything drawn stays inside it, and only the pointer on it reaches the game.
struct Letterbox {
  // The canvas's rectangle in output pixels from the top left; empty for an output of no pixels.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // Output pixels per canvas pixel; never zero.
  float scale = 1.0f;

  static Letterbox Fit(int outputWidth, int outputHeight);
  bool Empty() const { return width <= 0 || height <= 0; }
  bool operator==(const Letterbox&) const = default;

  // The world point under the window point `point` (whole points, as the desktop reports the pointer), of a
  // window whose every point covers `density` output pixels. A point that covers any pixel of the canvas lands
  // on the canvas, on its edge at worst; one that covers none lands at least a canvas pixel off it.
  glm::vec2 ToWorld(glm::ivec2 point, glm::vec2 density) const;
  // A world point in output pixels from the top left.
  glm::vec2 ToOutput(glm::vec2 world) const;
};

}  // namespace lk
