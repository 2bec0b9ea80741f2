/*
 * Measures a sprite at its native size and resizes its node so the picture fits a box without
 * being enlarged.
 */
#include "screens/shop/mall/icon_fit.h"

#include <algorithm>

#include "engine/render/image.h"
#include "engine/scene/node.h"

namespace lk {

void FitIcon(Image& image, const std::string& sprite, glm::vec2 box) {
  Node& node = image.GetNode();
  node.SetSize(box);
  image.SetSprite(sprite);
  if (sprite.empty()) {
    return;
  }
  image.SetNativeSize();
  const glm::vec2 native = node.Size();
  if (native.x <= 0.0f || native.y <= 0.0f) {
    node.SetSize(box);
    return;
  }
  // In a 150 by 110 box, a 300 by 110 sprite gets min(1, 0.5, 1) = 0.5 and ends at 150 by 55.
  const float scale = std::min({1.0f, box.x / native.x, box.y / native.y});
  node.SetSize(native * scale);
}

}  // namespace lk
