#pragma once

#include <SDL.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/time_source.h"
#include "engine/render/assets.h"

namespace lk::testing {

// An engine with hand-moved clocks and no window, stepped in frames of 1/60 s.
class EngineFixture {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  EngineFixture() : time(1'700'000'000'000), engine(std::make_unique<Engine>(time, LK_ASSET_DIR, 1)) {}

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      time.Advance(kFrame);
      engine->RunFrame(kFrame, false);
    }
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

  ManualTimeSource time;
  std::unique_ptr<Engine> engine;
};

// The same engine whose pictures have textures: a software renderer draws on a surface, by default of the
// canvas's size, that a test can read back.
class CanvasFixture : public EngineFixture {
 public:
  explicit CanvasFixture(int width = 750, int height = 1334)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer(surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr) {
    if (renderer != nullptr) engine->GetAssets().SetRenderer(renderer);
  }
  ~CanvasFixture() {
    engine.reset();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (surface != nullptr) SDL_FreeSurface(surface);
  }
  CanvasFixture(const CanvasFixture&) = delete;
  CanvasFixture& operator=(const CanvasFixture&) = delete;

  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

}  // namespace lk::testing
