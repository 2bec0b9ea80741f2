#pragma once

#include <array>
#include <string>

#include <glm/vec2.hpp>

namespace lk {

class AtlasPage;

// A named picture: a rectangle on an atlas page, its pivot and its nine-slice borders. The page's pixels are
// loaded when the sprite is first drawn. `scale` is page pixels per canvas pixel.
struct Sprite {
  std::string name;
  AtlasPage* page = nullptr;  // null for the plain white picture
  glm::vec2 pixelMin{0.0f};   // on the page, from its top left
  glm::vec2 pixelSize{1.0f};
  float scale = 1.0f;
  glm::vec2 pivot{0.5f};
  std::array<float, 4> border{0, 0, 0, 0};  // left, top, right, bottom in page pixels
  bool placeholder = false;

  glm::vec2 NaturalSize() const { return pixelSize / scale; }
  bool Sliced() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

}  // namespace lk
