#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/render/letterbox.h"
#include "engine/render/occlusion.h"

struct SDL_Renderer;

namespace lk {

class Assets;
class FrameFence;
class World;

// Draws the world: the canvas scaled to fit the output with plain bars beside or above it, or exactly 750 by 1334
// for a picture file. Drawing is confined to the canvas, so nothing of the world shows in the bars and the
// rasteriser never touches them beyond clearing.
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
  // Where the canvas lay in the output of the last frame drawn to the window.
  const Letterbox& Canvas() const { return canvas; }
  SDL_Renderer* Handle() const { return renderer; }

 private:
  void Render(World& world, const Letterbox& box);

  SDL_Renderer* renderer;
  Assets& assets;
  DrawOrder order;
  Occlusion occlusion;
  DrawList list;
  std::unique_ptr<FrameFence> fence;
  Color background{0.16f, 0.1f, 0.07f, 1.0f};
  Letterbox canvas;
  int lastDrawCalls = 0;
  double lastBuildSeconds = 0.0;
};

}  // namespace lk
