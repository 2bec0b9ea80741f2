#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/render/blend_mode.h"
#include "engine/render/color.h"

namespace lk {

class DrawList;
class Texture;
struct Sprite;

// Drawing a sprite at its own size around its pivot, for the graphics that place many of them (skeletons and
// particles): `transform` takes the sprite's local pixels to world pixels.
class SpriteDrawing {
 public:
  static void Draw(DrawList& list, const Sprite& sprite, const glm::mat3& transform, Color tint,
                   BlendMode blend = BlendMode::NORMAL);
  // The sprite's rectangle on its texture as uv from the top left.
  static void Uv(const Sprite& sprite, const Texture& texture, glm::vec2& min, glm::vec2& max);
};

}  // namespace lk
