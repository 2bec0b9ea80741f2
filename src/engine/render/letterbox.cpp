/*
 * Fits the canvas into an output and converts between window points, world points and output
 * pixels. Fit computes the placement that ToWorld and ToOutput then use; both flip y, since world
 * y points up from the canvas centre.
 */
#include "engine/render/letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/canvas.h"

namespace lk {
namespace {

// One axis of Letterbox::ToWorld: the canvas pixel (0 at the canvas's first output pixel) under the window
// point `point` of `density` output pixels, where the canvas spans [start, start + length) of the output.
float CanvasCoordinate(int point, float density, int start, int length, float scale, float canvasLength) {
  const float first = static_cast<float>(point) * density;
  const float last = first + density;
  const auto begin = static_cast<float>(start);
  const auto end = static_cast<float>(start + length);
  // The middle of the point, in canvas pixels. Point 10 at density 2 covers 20 to 22; with a start
  // of 20 and a scale of 0.5 that gives 1 / 0.5 = 2.
  const float canvas = ((first + last) * 0.5f - begin) / scale;
  if (last <= begin) {
    // The middle may lie less than a pixel outside, so it is pushed to at least -1.
    return std::min(canvas, -1.0f);
  }
  if (first >= end) {
    return std::max(canvas, canvasLength + 1.0f);
  }
  return std::clamp(canvas, 0.0f, canvasLength);
}

}  // namespace

Letterbox Letterbox::Fit(int outputWidth, int outputHeight) {
  Letterbox box;
  if (outputWidth <= 0 || outputHeight <= 0) {
    return box;
  }
  const auto w = static_cast<float>(outputWidth);
  const auto h = static_cast<float>(outputHeight);
  // The smaller ratio lets both sides fit.
  box.scale = std::min(w / kCanvasSize.x, h / kCanvasSize.y);
  // Rounding can neither lose the canvas nor exceed the output.
  box.width = std::clamp(static_cast<int>(std::lround(kCanvasSize.x * box.scale)), 1, outputWidth);
  box.height = std::clamp(static_cast<int>(std::lround(kCanvasSize.y * box.scale)), 1, outputHeight);
  // An odd leftover pixel goes to the right or bottom bar.
  box.x = (outputWidth - box.width) / 2;
  box.y = (outputHeight - box.height) / 2;
  return box;
}

glm::vec2 Letterbox::ToWorld(glm::ivec2 point, glm::vec2 density) const {
  const float cx = CanvasCoordinate(point.x, density.x, x, width, scale, kCanvasSize.x);
  const float cy = CanvasCoordinate(point.y, density.y, y, height, scale, kCanvasSize.y);
  return {cx - kCanvasSize.x * 0.5f, kCanvasSize.y * 0.5f - cy};
}

glm::vec2 Letterbox::ToOutput(glm::vec2 world) const {
  return {static_cast<float>(x) + (world.x + kCanvasSize.x * 0.5f) * scale,
          static_cast<float>(y) + (kCanvasSize.y * 0.5f - world.y) * scale};
}

}  // namespace lk
