#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/rect.h"

namespace lk {

// The space everything is laid out in: a portrait canvas of 750 by 1334 pixels with its origin in the middle
// and y up. World coordinates are the same pixels; code written in world units multiplies by kPixelsPerUnit.
inline constexpr glm::vec2 kCanvasSize{750.0f, 1334.0f};
inline constexpr float kPixelsPerUnit = 100.0f;
// The canvas in world pixels, edges included.
inline constexpr Rect kCanvasRect{{-kCanvasSize.x * 0.5f, -kCanvasSize.y * 0.5f}, kCanvasSize};

}  // namespace lk
