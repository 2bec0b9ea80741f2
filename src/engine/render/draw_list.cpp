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

void DrawList::Recording::Clear() {
  runs.clear();
  vertices.clear();
  indices.clear();
  valid = false;
}

void DrawList::Begin(Assets& value, glm::vec2 outputOffset, float outputScale) {
  assets = &value;
  offset = outputOffset;
  scale = outputScale;
  clipped = false;
  clipId = -1;
  clipCount = 0;
  for (Batch& batch : batches) {
    std::swap(batch.segments, batch.lastSegments);
    batch.segments.clear();
    batch.same = true;
    batch.usedVertices = 0;
    batch.usedIndices = 0;
  }
  keys.clear();
  batchCount = 0;
  drawCalls = 0;
  quads = 0;
  recording = nullptr;
}

void DrawList::SetClip(const Rect* worldClip) {
  if (worldClip == nullptr) {
    clipped = false;
    clipId = -1;
    return;
  }
  // Consecutive graphics mostly share their clip; a new rectangle is a new clip.
  if (!clipped || !(*worldClip == clip)) {
    clip = *worldClip;
    clipId = clipCount++;
  }
  clipped = true;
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

DrawList::Batch& DrawList::BatchFor(const Texture* texture, BlendMode blend, const Bounds& shape) {
  // Walk back from the newest batch until one overlaps the shape: the shape must draw after that one. Any batch
  // of the same state passed on the way can take it, and the earliest leaves the most room for later shapes.
  std::size_t chosen = batchCount;
  const std::size_t stop = batchCount > kLookBack ? batchCount - kLookBack : 0;
  for (std::size_t i = batchCount; i-- > stop;) {
    const BatchKey& key = keys[i];
    if (key.texture == texture && key.blend == blend && key.clip == clipId) {
      chosen = i;
    }
    if (key.bounds.Overlaps(shape)) {
      break;
    }
  }
  if (chosen < batchCount) {
    keys[chosen].bounds.Add(shape);
    return batches[chosen];
  }
  if (batchCount == batches.size()) {
    batches.emplace_back();
  }
  keys.push_back({texture, clipId, blend, shape});
  Batch& batch = batches[batchCount++];
  batch.clipped = clipped;
  batch.clip = clip;
  return batch;
}

void DrawList::AddShape(const Texture* texture, BlendMode blend, std::span<const Vertex> shape,
                        std::span<const int> shapeIndices, bool quad) {
  Bounds bounds{shape.front().x, shape.front().y, shape.front().x, shape.front().y};
  for (const Vertex& v : shape.subspan(1)) {
    bounds.Add({v.x, v.y, v.x, v.y});
  }
  Append(BatchFor(texture, blend, bounds), Segment{nullptr, 0, 0}, shape, shapeIndices);
  if (recording != nullptr) {
    auto& runs = recording->runs;
    if (runs.empty() || runs.back().texture != texture || runs.back().blend != blend) {
      runs.push_back({texture, blend, bounds, 0, 0, 0});
    }
    Recording::Run& run = runs.back();
    run.bounds.Add(bounds);
    const int first = static_cast<int>(run.vertexCount);
    for (int index : shapeIndices) {
      recording->indices.push_back(first + index);
    }
    recording->vertices.insert(recording->vertices.end(), shape.begin(), shape.end());
    run.vertexCount += static_cast<std::uint32_t>(shape.size());
    run.indexCount += static_cast<std::uint32_t>(shapeIndices.size());
    run.quads += quad ? 1 : 0;
  }
}

void DrawList::Quad(const Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uv)[4], Color color,
                    BlendMode blend) {
  if (texture == nullptr || color.a <= 0.0f) {
    return;
  }
  static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
  const std::uint32_t rgba = color.ToRgba8();
  const Vertex shape[4] = {ToVertex(corners[0], uv[0], rgba), ToVertex(corners[1], uv[1], rgba),
                           ToVertex(corners[2], uv[2], rgba), ToVertex(corners[3], uv[3], rgba)};
  AddShape(texture, blend, shape, kQuadIndices, true);
  ++quads;
}

void DrawList::Mesh(const Texture* texture, std::span<const glm::vec2> positions, std::span<const glm::vec2> uvs,
                    Color color, std::span<const int> meshIndices, BlendMode blend) {
  if (texture == nullptr || color.a <= 0.0f || positions.size() != uvs.size() || positions.empty()) {
    return;
  }
  const std::uint32_t rgba = color.ToRgba8();
  scratch.clear();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    scratch.push_back(ToVertex(positions[i], uvs[i], rgba));
  }
  AddShape(texture, blend, scratch, meshIndices, false);
}

void DrawList::Record(Recording& into) {
  static std::uint64_t recordings = 0;
  into.Clear();
  into.version = ++recordings;
  into.offset = offset;
  into.scale = scale;
  into.valid = true;
  recording = &into;
}

bool DrawList::Replay(const Recording& recorded) {
  if (!recorded.valid || recorded.offset != offset || recorded.scale != scale) {
    return false;
  }
  const std::span<const Vertex> vertices(recorded.vertices);
  const std::span<const int> indices(recorded.indices);
  std::size_t vertex = 0;
  std::size_t index = 0;
  for (std::size_t r = 0; r < recorded.runs.size(); ++r) {
    const Recording::Run& run = recorded.runs[r];
    Append(BatchFor(run.texture, run.blend, run.bounds), Segment{&recorded, recorded.version, r},
           vertices.subspan(vertex, run.vertexCount), indices.subspan(index, run.indexCount));
    vertex += run.vertexCount;
    index += run.indexCount;
    quads += run.quads;
  }
  return true;
}

void DrawList::Append(Batch& batch, const Segment& segment, std::span<const Vertex> shape,
                      std::span<const int> shapeIndices) {
  const std::size_t at = batch.segments.size();
  batch.segments.push_back(segment);
  if (batch.same && segment.recording != nullptr && at < batch.lastSegments.size() &&
      batch.lastSegments[at] == segment) {
    batch.usedVertices += shape.size();
    batch.usedIndices += shapeIndices.size();
    return;
  }
  if (batch.same) {
    Settle(batch);
    batch.same = false;
  }
  const int base = static_cast<int>(batch.vertices.size());
  batch.vertices.insert(batch.vertices.end(), shape.begin(), shape.end());
  const std::size_t first = batch.indices.size();
  batch.indices.insert(batch.indices.end(), shapeIndices.begin(), shapeIndices.end());
  for (std::size_t i = first; i < batch.indices.size(); ++i) {
    batch.indices[i] += base;
  }
  batch.usedVertices = batch.vertices.size();
  batch.usedIndices = batch.indices.size();
}

void DrawList::Settle(Batch& batch) {
  batch.vertices.resize(batch.usedVertices);
  batch.indices.resize(batch.usedIndices);
}

void DrawList::Flush(SDL_Renderer* renderer) {
  // Every batch is scissored to the viewport at least, so that no shape reaches past it even where the driver
  // would rasterise the whole of a triangle before clipping. Clip rectangles are relative to the viewport.
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer, &viewport);
  const SDL_Rect whole{0, 0, viewport.w, viewport.h};
  for (std::size_t i = 0; i < batches.size(); ++i) {
    Batch& batch = batches[i];
    if (i >= batchCount) {
      // Unused this frame: nothing of it can be told again.
      batch.vertices.clear();
      batch.indices.clear();
      batch.segments.clear();
      batch.usedVertices = 0;
      batch.usedIndices = 0;
    } else if (batch.same) {
      Settle(batch);
    }
  }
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
    const BatchKey& key = keys[i];
    SDL_Texture* texture = key.texture->Get();
    if (key.blend == BlendMode::ADD) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    }
    SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                       static_cast<int>(batch.vertices.size()), batch.indices.data(),
                       static_cast<int>(batch.indices.size()));
    if (key.blend == BlendMode::ADD) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    ++drawCalls;
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace lk
