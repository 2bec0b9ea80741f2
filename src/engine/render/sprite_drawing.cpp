/*
 * Turns a sprite into one textured quad: it picks the texture, works out the uv rectangle, places
 * the visible part around the pivot and passes the transformed corners to the draw list.
 */
#include "engine/render/sprite_drawing.h"

#include "engine/render/assets.h"
#include "engine/render/atlas_page.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/rect.h"

namespace lk {

void SpriteDrawing::Uv(const Sprite& sprite, const Texture& texture, glm::vec2& min, glm::vec2& max) {
  if (sprite.placeholder) {
    min = {0.0f, 0.0f};
    max = {1.0f, 1.0f};
    return;
  }
  // The sprite's rectangle is in page pixels, so the page's size is the divisor when there is one.
  // For example, pixelMin 100 and pixelSize 200 on a page 1000 wide give u from 0.1 to 0.3.
  glm::vec2 pageSize = texture.Size();
  if (sprite.page != nullptr) {
    pageSize = {static_cast<float>(sprite.page->Width()), static_cast<float>(sprite.page->Height())};
  }
  min = sprite.pixelMin / pageSize;
  max = (sprite.pixelMin + sprite.pixelSize) / pageSize;
}

void SpriteDrawing::Draw(DrawList& list, const Sprite& sprite, const glm::mat3& transform, Color tint,
                         BlendMode blend) {
  const Texture* texture = list.GetAssets().TextureOf(sprite);
  if (texture == nullptr) texture = list.GetAssets().PlaceholderTexture();
  if (texture == nullptr) return;
  glm::vec2 uvMin;
  glm::vec2 uvMax;
  Uv(sprite, *texture, uvMin, uvMax);
  const glm::vec2 size = sprite.NaturalSize();
  // The pivot lands on the local origin: a 100 by 60 picture with pivot 0.5 spans -50 to 50 and
  // -30 to 30 before trimming.
  const Rect shown = sprite.Shown(Rect{-sprite.pivot * size, size});
  const glm::vec2 lo = shown.min;
  const glm::vec2 hi = shown.Max();
  auto at = [&](glm::vec2 p) {
    const glm::vec3 w = transform * glm::vec3(p, 1.0f);
    return glm::vec2(w.x, w.y);
  };
  const glm::vec2 corners[4] = {at(lo), at({hi.x, lo.y}), at(hi), at({lo.x, hi.y})};
  // Positions have y up but uvs count from the top, so the lower corners take uvMax.y.
  const glm::vec2 uvs[4] = {{uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}, uvMin};
  list.Quad(texture, corners, uvs, tint, blend);
}

}  // namespace lk
