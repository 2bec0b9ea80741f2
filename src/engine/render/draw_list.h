#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/blend_mode.h"
#include "engine/render/color.h"
#include "engine/scene/rect.h"

struct SDL_Renderer;

namespace lk {

class Assets;
class Texture;

// The triangles of one frame, batched: consecutive quads with the same texture, clip and blending become one
// draw call. Graphics add their shapes in world pixels; the list maps them to the output with the frame's
// scale and letterbox offset.
class DrawList {
 public:
  struct Vertex {  // laid out as SDL_Vertex
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
  };

  void Begin(Assets& value, glm::vec2 offset, float scale);
  Assets& GetAssets() const { return *assets; }
  // Output pixels per canvas pixel; text is rasterised at this size to stay sharp.
  float Scale() const { return scale; }

  // A clip in world pixels, or none.
  void SetClip(const Rect* worldClip);
  // Corners in world pixels from the bottom left, counter-clockwise; uv in 0..1 of the texture.
  void Quad(const Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uv)[4], Color color,
            BlendMode blend = BlendMode::NORMAL);
  // A fan or mesh: positions in world pixels, indices into them.
  void Mesh(const Texture* texture, std::span<const glm::vec2> positions, std::span<const glm::vec2> uvs, Color color,
            std::span<const int> indices, BlendMode blend = BlendMode::NORMAL);

  void Flush(SDL_Renderer* renderer);
  int DrawCalls() const { return drawCalls; }
  std::size_t QuadCount() const { return quads; }

 private:
  struct Batch {
    const Texture* texture = nullptr;
    bool clipped = false;
    Rect clip;
    BlendMode blend = BlendMode::NORMAL;
    int firstVertex = 0;
    int firstIndex = 0;
    int indexCount = 0;
  };

  Batch& BatchFor(const Texture* texture, BlendMode blend);
  Vertex ToVertex(glm::vec2 world, glm::vec2 uv, std::uint32_t rgba) const;

  Assets* assets = nullptr;
  glm::vec2 offset{0.0f};
  float scale = 1.0f;
  bool clipped = false;
  Rect clip;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
  int drawCalls = 0;
  std::size_t quads = 0;
};

}  // namespace lk
