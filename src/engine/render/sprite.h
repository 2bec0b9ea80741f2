#pragma once

#include <array>
#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/rect.h"

namespace lk {

class AtlasPage;

// A named picture: a rectangle on an atlas page, its pivot and its nine-slice borders. The page's pixels are
// loaded when the sprite is first drawn. `scale` is page pixels per canvas pixel.
//
// The atlas keeps only what a picture draws: its fully transparent margins (`trim`) are cut away, and the page
// rectangle holds the rest. Size and pivot still belong to the whole picture, so it is placed as if whole, and
// its quads are shrunk to `Shown` so that the rasteriser never visits the empty pixels.
struct Sprite {
  std::string name;
  AtlasPage* page = nullptr;  // null for the plain white picture
  glm::vec2 pixelMin{0.0f};   // on the page, from its top left
  glm::vec2 pixelSize{1.0f};  // what the page holds, without the margins
  float scale = 1.0f;
  glm::vec2 pivot{0.5f};
  std::array<float, 4> border{0, 0, 0, 0};  // left, top, right, bottom in page pixels
  std::array<float, 4> trim{0, 0, 0, 0};    // margins cut away: left, top, right, bottom in page pixels
  bool opaque = false;                      // every pixel the page holds is fully opaque
  bool opaqueCentre = false;                // so is the middle, inside the borders, of a nine-sliced one
  bool placeholder = false;

  glm::vec2 WholePixelSize() const { return pixelSize + glm::vec2(trim[0] + trim[2], trim[1] + trim[3]); }
  glm::vec2 NaturalSize() const { return WholePixelSize() / scale; }
  bool Sliced() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
  bool Trimmed() const { return trim[0] > 0 || trim[1] > 0 || trim[2] > 0 || trim[3] > 0; }
  // The part of `whole`, a rectangle (y up) that the whole picture is stretched over, that the page's pixels
  // cover.
  Rect Shown(const Rect& whole) const {
    if (!Trimmed()) return whole;
    const glm::vec2 perPixel = whole.size / WholePixelSize();
    return Rect{whole.min + glm::vec2(trim[0], trim[3]) * perPixel, pixelSize * perPixel};
  }
};

}  // namespace lk
