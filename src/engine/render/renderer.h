#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/render/occlusion.h"

struct SDL_Renderer;

namespace lk {

class Assets;
class FrameFence;
class World;

// Draws the world: the canvas scaled to fit the output with bars beside or above it, or exactly 750 by 1334
// for a picture file.
class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, Assets& assets);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws a frame to the window and shows it.
  void Draw(World& world);
  // Draws the current frame to a PNG file of the canvas size; false when it cannot be written.
  bool Shot(World& world, const std::filesystem::path& file);

  int LastDrawCalls() const { return lastDrawCalls; }
  // Seconds the last frame spent ordering graphics and building their triangles, before the driver got them.
  double LastBuildSeconds() const { return lastBuildSeconds; }
  // Where the canvas lies in the output, for mapping the pointer: its top left and its scale.
  glm::vec2 CanvasOffset() const { return canvasOffset; }
  float CanvasScale() const { return canvasScale; }
  SDL_Renderer* Handle() const { return renderer; }

 private:
  void Render(World& world, glm::vec2 offset, float scale);

  SDL_Renderer* renderer;
  Assets& assets;
  DrawOrder order;
  Occlusion occlusion;
  DrawList list;
  std::unique_ptr<FrameFence> fence;
  Color background{0.16f, 0.1f, 0.07f, 1.0f};
  glm::vec2 canvasOffset{0.0f};
  float canvasScale = 1.0f;
  int lastDrawCalls = 0;
  double lastBuildSeconds = 0.0;
};

}  // namespace lk
