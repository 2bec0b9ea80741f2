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

// The triangles of one frame, batched: shapes with the same texture, clip and blending share one draw call.
// A shape may join a batch that began earlier in the frame when nothing drawn since then covers any of its
// pixels, so the picture is the same as drawing every shape in order, with far fewer calls when the texture
// changes from one shape to the next (a grid of cells, each a picture, a frame and a number). Graphics add
// their shapes in world pixels; the list maps them to the output with the frame's scale and letterbox offset.
class DrawList {
 public:
  struct Vertex {  // laid out as SDL_Vertex
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
  };
  // The output pixels a batch may touch, from the top left.
  struct Bounds {
    float left, top, right, bottom;
    bool Overlaps(const Bounds& other) const;
    void Add(const Bounds& other);
  };

  // The shapes a graphic added, in output pixels, kept so that it can add the same again next frame without
  // working them out: valid only for the output offset and scale they were made at.
  class Recording {
   public:
    void Clear();

   private:
    friend class DrawList;
    // Consecutive shapes of one texture and blending, added again as one: a batch that none of them overlaps
    // cannot overlap their union, so the run may join a batch wherever all of its shapes could.
    struct Run {
      const Texture* texture;
      BlendMode blend;
      Bounds bounds;
      std::uint32_t vertexCount;
      std::uint32_t indexCount;
      std::uint32_t quads;
    };
    std::vector<Run> runs;
    std::uint64_t version = 0;  // unique to each recording made, so that a batch can tell it again
    std::vector<Vertex> vertices;
    std::vector<int> indices;  // from each run's first vertex
    glm::vec2 offset{0.0f};
    float scale = 0.0f;
    bool valid = false;
  };

  void Begin(Assets& value, glm::vec2 outputOffset, float outputScale);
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

  // Shapes added until StopRecording are also kept in `into`, which is emptied first.
  void Record(Recording& into);
  void StopRecording() { recording = nullptr; }
  // Adds the recorded shapes again, into the batches and under the clip of now; false (adding nothing) when
  // the recording was made for another output offset or scale, or never.
  bool Replay(const Recording& recorded);

  void Flush(SDL_Renderer* renderer);
  int DrawCalls() const { return drawCalls; }
  std::size_t QuadCount() const { return quads; }

 private:
  // What decides whether a shape may join a batch, kept apart from the batches' arrays so that the search
  // back through the batches reads one small block. `clip` numbers the frame's distinct clips; -1 is none.
  struct BatchKey {
    const Texture* texture;
    int clip;
    BlendMode blend;
    Bounds bounds;
  };
  // What a batch was given, in order: a run of a recording, or shapes worked out this frame (no recording).
  struct Segment {
    const Recording* recording;
    std::uint64_t version;
    std::size_t run;
    bool operator==(const Segment&) const = default;
  };
  // Batches keep their arrays from frame to frame, so that a frame allocates nothing once they are large enough.
  // A batch given the same recorded runs in the same order as in the last frame already holds their vertices,
  // so they are not copied again: `same` holds while that is so, and `used` counts what this frame has given.
  struct Batch {
    bool clipped = false;
    Rect clip;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Segment> segments;
    std::vector<Segment> lastSegments;
    bool same = true;
    std::size_t usedVertices = 0;
    std::size_t usedIndices = 0;
  };

  Batch& BatchFor(const Texture* texture, BlendMode blend, const Bounds& shape);
  // Adds one shape: vertices in output pixels, indices from its first vertex.
  void AddShape(const Texture* texture, BlendMode blend, std::span<const Vertex> shape, std::span<const int> indices,
                bool quad);
  // Appends vertices and indices (from the first of these vertices) to a batch, unless it holds them already.
  void Append(Batch& batch, const Segment& segment, std::span<const Vertex> vertices, std::span<const int> indices);
  // Drops what a batch held from the last frame beyond what this frame gave it.
  static void Settle(Batch& batch);
  Vertex ToVertex(glm::vec2 world, glm::vec2 uv, std::uint32_t rgba) const;

  Assets* assets = nullptr;
  glm::vec2 offset{0.0f};
  float scale = 1.0f;
  bool clipped = false;
  Rect clip;
  int clipId = -1;
  int clipCount = 0;
  std::vector<BatchKey> keys;
  std::vector<Batch> batches;
  std::size_t batchCount = 0;
  Recording* recording = nullptr;
  std::vector<Vertex> scratch;
  int drawCalls = 0;
  std::size_t quads = 0;
};

}  // namespace lk
