#include "engine/platform/game_loop.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <memory>

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace lk {
namespace {

std::atomic<bool> gSignalled{false};

void OnSignal(int) { gSignalled = true; }

}  // namespace

void GameLoop::CatchSignals() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
}

void GameLoop::Run() {
  if (engine.GetRenderer() == nullptr) {
    engine.AttachRenderer(std::make_unique<Renderer>(window.RendererHandle(), engine.GetAssets()));
  }
  const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  while (!engine.QuitRequested()) {
    if (gSignalled) {
      engine.RequestQuit();
      break;
    }
    window.PumpEvents(engine, engine.GetRenderer());
    // A closed window gets no further frame: the quit starts at once.
    if (engine.QuitRequested()) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - last) / frequency;
    last = now;
    engine.RunFrame(static_cast<float>(std::min(elapsed, kMaxFrameSeconds)), !window.Minimized());
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
    const double rest = (window.Minimized() ? 0.1 : kFrameSeconds) - spent;
    if (rest > 0.0) {
      SDL_Delay(static_cast<Uint32>(rest * 1000.0));
    }
  }
}

}  // namespace lk
