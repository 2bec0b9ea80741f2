#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <SDL.h>
#include <glm/common.hpp>

#include "engine/render/texture.h"
#include "engine/scene/canvas.h"

namespace lk {

static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawList::Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawList::Vertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

// How many batches back a shape looks for one to join. A cell of a grid is a handful of batches; this reaches
// across several of them while keeping the search short.
constexpr std::size_t kLookBack = 32;
// Output pixels around a shape that count as its own: an edge shared by two shapes, or antialiasing at a
// rounded coordinate, then keeps them in order.
constexpr float kMargin = 1.0f;

}  // namespace

bool DrawList::Bounds::Overlaps(const Bounds& other) const {
  return left < other.right + kMargin && other.left < right + kMargin && top < other.bottom + kMargin &&
         other.top < bottom + kMargin;
}

void DrawList::Bounds::Add(const Bounds& other) {
  left = std::min(left, other.left);
  top = std::min(top, other.top);
  right = std::max(right, other.right);
  bottom = std::max(bottom, other.bottom);
}

void DrawList::Begin(Assets& value, glm::vec2 outputOffset, float outputScale) {
  assets = &value;
  offset = outputOffset;
  scale = outputScale;
  clipped = false;
  for (std::size_t i = 0; i < batchCount; ++i) {
    batches[i].vertices.clear();
    batches[i].indices.clear();
  }
  batchCount = 0;
  drawCalls = 0;
  quads = 0;
}

void DrawList::SetClip(const Rect* worldClip) {
  clipped = worldClip != nullptr;
  if (clipped) {
    clip = *worldClip;
  }
}

DrawList::Vertex DrawList::ToVertex(glm::vec2 world, glm::vec2 uv, std::uint32_t rgba) const {
  const float cx = world.x + kCanvasSize.x * 0.5f;
  const float cy = kCanvasSize.y * 0.5f - world.y;
  return {offset.x + cx * scale,
          offset.y + cy * scale,
          static_cast<std::uint8_t>(rgba >> 24),
          static_cast<std::uint8_t>(rgba >> 16),
          static_cast<std::uint8_t>(rgba >> 8),
          static_cast<std::uint8_t>(rgba),
          uv.x,
          uv.y};
}

DrawList::Bounds DrawList::BoundsOf(std::span<const glm::vec2> positions) const {
  glm::vec2 lo = positions.front();
  glm::vec2 hi = lo;
  for (glm::vec2 p : positions.subspan(1)) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // World y points up and output y down: the world's top edge is the output's top.
  const Vertex topLeft = ToVertex({lo.x, hi.y}, {}, 0);
  const Vertex bottomRight = ToVertex({hi.x, lo.y}, {}, 0);
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture, BlendMode blend, const Bounds& shape) {
  // Walk back from the newest batch until one overlaps the shape: the shape must draw after that one. Any batch
  // of the same state passed on the way can take it, and the earliest leaves the most room for later shapes.
  std::size_t chosen = batchCount;
  const std::size_t stop = batchCount > kLookBack ? batchCount - kLookBack : 0;
  for (std::size_t i = batchCount; i-- > stop;) {
    const Batch& batch = batches[i];
    if (batch.texture == texture && batch.blend == blend && batch.clipped == clipped &&
        (!clipped || batch.clip == clip)) {
      chosen = i;
    }
    if (batch.bounds.Overlaps(shape)) {
      break;
    }
  }
  if (chosen < batchCount) {
    Batch& batch = batches[chosen];
    batch.bounds.Add(shape);
    return batch;
  }
  if (batchCount == batches.size()) {
    batches.emplace_back();
  }
  Batch& batch = batches[batchCount++];
  batch.texture = texture;
  batch.clipped = clipped;
  batch.clip = clip;
  batch.blend = blend;
  batch.bounds = shape;
  return batch;
}

void DrawList::Quad(const Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uv)[4], Color color,
                    BlendMode blend) {
  if (texture == nullptr || color.a <= 0.0f) {
    return;
  }
  Batch& batch = BatchFor(texture, blend, BoundsOf(corners));
  const int base = static_cast<int>(batch.vertices.size());
  const std::uint32_t rgba = color.ToRgba8();
  for (int i = 0; i < 4; ++i) {
    batch.vertices.push_back(ToVertex(corners[i], uv[i], rgba));
  }
  for (int i : {0, 1, 2, 0, 2, 3}) {
    batch.indices.push_back(base + i);
  }
  ++quads;
}

void DrawList::Mesh(const Texture* texture, std::span<const glm::vec2> positions, std::span<const glm::vec2> uvs,
                    Color color, std::span<const int> meshIndices, BlendMode blend) {
  if (texture == nullptr || color.a <= 0.0f || positions.size() != uvs.size() || positions.empty()) {
    return;
  }
  Batch& batch = BatchFor(texture, blend, BoundsOf(positions));
  const int base = static_cast<int>(batch.vertices.size());
  const std::uint32_t rgba = color.ToRgba8();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    batch.vertices.push_back(ToVertex(positions[i], uvs[i], rgba));
  }
  for (int index : meshIndices) {
    batch.indices.push_back(base + index);
  }
}

void DrawList::Flush(SDL_Renderer* renderer) {
  // Every batch is scissored to the viewport at least, so that no shape reaches past it even where the driver
  // would rasterise the whole of a triangle before clipping. Clip rectangles are relative to the viewport.
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer, &viewport);
  const SDL_Rect whole{0, 0, viewport.w, viewport.h};
  for (std::size_t i = 0; i < batchCount; ++i) {
    const Batch& batch = batches[i];
    if (batch.indices.empty()) {
      continue;
    }
    SDL_Rect rect = whole;
    if (batch.clipped) {
      // The clip is in world pixels; the renderer wants output pixels from the top left.
      const float left = offset.x + (batch.clip.min.x + kCanvasSize.x * 0.5f) * scale;
      const float top = offset.y + (kCanvasSize.y * 0.5f - batch.clip.Max().y) * scale;
      const SDL_Rect clip{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                          static_cast<int>(std::ceil(batch.clip.size.x * scale)),
                          static_cast<int>(std::ceil(batch.clip.size.y * scale))};
      // An empty rectangle would switch clipping off: a batch clipped to nothing draws nothing.
      if (SDL_IntersectRect(&clip, &whole, &rect) == SDL_FALSE) {
        continue;
      }
    }
    SDL_RenderSetClipRect(renderer, &rect);
    SDL_Texture* texture = batch.texture->Get();
    if (batch.blend == BlendMode::ADD) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    }
    SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                       static_cast<int>(batch.vertices.size()), batch.indices.data(),
                       static_cast<int>(batch.indices.size()));
    if (batch.blend == BlendMode::ADD) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    ++drawCalls;
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace lk
