#include "engine/render/draw_list.h"

#include <cmath>

#include <SDL.h>

#include "engine/render/texture.h"
#include "engine/scene/canvas.h"

namespace lk {

static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawList::Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawList::Vertex, u) == offsetof(SDL_Vertex, tex_coord));

void DrawList::Begin(Assets& value, glm::vec2 outputOffset, float outputScale) {
  assets = &value;
  offset = outputOffset;
  scale = outputScale;
  clipped = false;
  vertices.clear();
  indices.clear();
  batches.clear();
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

DrawList::Batch& DrawList::BatchFor(const Texture* texture, BlendMode blend) {
  if (!batches.empty()) {
    Batch& last = batches.back();
    if (last.texture == texture && last.blend == blend && last.clipped == clipped && (!clipped || last.clip == clip)) {
      return last;
    }
  }
  batches.push_back(
      {texture, clipped, clip, blend, static_cast<int>(vertices.size()), static_cast<int>(indices.size()), 0});
  return batches.back();
}

void DrawList::Quad(const Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uv)[4], Color color,
                    BlendMode blend) {
  if (texture == nullptr || color.a <= 0.0f) {
    return;
  }
  Batch& batch = BatchFor(texture, blend);
  const int base = static_cast<int>(vertices.size()) - batch.firstVertex;
  const std::uint32_t rgba = color.ToRgba8();
  for (int i = 0; i < 4; ++i) {
    vertices.push_back(ToVertex(corners[i], uv[i], rgba));
  }
  for (int i : {0, 1, 2, 0, 2, 3}) {
    indices.push_back(base + i);
  }
  batch.indexCount += 6;
  ++quads;
}

void DrawList::Mesh(const Texture* texture, std::span<const glm::vec2> positions, std::span<const glm::vec2> uvs,
                    Color color, std::span<const int> meshIndices, BlendMode blend) {
  if (texture == nullptr || color.a <= 0.0f || positions.size() != uvs.size()) {
    return;
  }
  Batch& batch = BatchFor(texture, blend);
  const int base = static_cast<int>(vertices.size()) - batch.firstVertex;
  const std::uint32_t rgba = color.ToRgba8();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    vertices.push_back(ToVertex(positions[i], uvs[i], rgba));
  }
  for (int index : meshIndices) {
    indices.push_back(base + index);
  }
  batch.indexCount += static_cast<int>(meshIndices.size());
}

void DrawList::Flush(SDL_Renderer* renderer) {
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const Batch& batch = batches[i];
    if (batch.indexCount == 0) {
      continue;
    }
    if (batch.clipped) {
      // The clip is in world pixels; the renderer wants output pixels from the top left.
      const float left = offset.x + (batch.clip.min.x + kCanvasSize.x * 0.5f) * scale;
      const float top = offset.y + (kCanvasSize.y * 0.5f - batch.clip.Max().y) * scale;
      const SDL_Rect rect{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                          static_cast<int>(std::ceil(batch.clip.size.x * scale)),
                          static_cast<int>(std::ceil(batch.clip.size.y * scale))};
      SDL_RenderSetClipRect(renderer, &rect);
    } else {
      SDL_RenderSetClipRect(renderer, nullptr);
    }
    SDL_Texture* texture = batch.texture->Get();
    if (batch.blend == BlendMode::ADD) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    }
    const int end = i + 1 < batches.size() ? batches[i + 1].firstVertex : static_cast<int>(vertices.size());
    const int vertexCount = end - batch.firstVertex;
    SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data() + batch.firstVertex),
                       vertexCount, indices.data() + batch.firstIndex, batch.indexCount);
    if (batch.blend == BlendMode::ADD) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    ++drawCalls;
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace lk
