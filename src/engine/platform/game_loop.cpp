#include "engine/platform/game_loop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace lk {
namespace {

std::atomic<bool> gSignalled{false};

void OnSignal(int) { gSignalled = true; }

// A frame whose work and present take less than this part of the refresh period did not wait for the display.
constexpr double kWaitedShare = 0.75;
// The longest rest a minimised window takes between frames.
constexpr double kMinimisedRest = 0.1;

}  // namespace

FramePacer::FramePacer(bool vsync, double refreshSeconds)
    : displayPaces(vsync), period(refreshSeconds > 0.0 ? refreshSeconds : kFrameSeconds) {}

double FramePacer::RestAfter(double start, double end) {
  if (displayPaces) {
    busy[static_cast<std::size_t>(sampled++)] = end - start;
    if (sampled == kSample) {
      sampled = 0;
      auto middle = busy.begin() + kSample / 2;
      std::nth_element(busy.begin(), middle, busy.end());
      if (*middle < kWaitedShare * period) {
        displayPaces = false;
        Log::Info("presenting does not wait for the display ({0:.1f} ms a frame): the loop keeps the pace",
                  *middle * 1000.0);
      }
    }
    if (displayPaces) {
      return 0.0;
    }
  }
  // Each frame is due a sixtieth of a second after the one before; one that started late, or ran past its
  // successor's turn, sets the count from itself.
  next = next < 0.0 || start > next + kFrameSeconds ? start + kFrameSeconds : next + kFrameSeconds;
  if (end >= next) {
    next = end;
    return 0.0;
  }
  return next - end;
}

void GameLoop::CatchSignals() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
}

void GameLoop::Run() {
  if (engine.GetRenderer() == nullptr) {
    engine.AttachRenderer(std::make_unique<Renderer>(window.RendererHandle(), engine.GetAssets()));
  }
  FramePacer pacer(window.PresentWaitsForDisplay(), window.RefreshSeconds());
  const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto seconds = [frequency] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
  double last = seconds();
  while (!engine.QuitRequested()) {
    if (gSignalled) {
      engine.RequestQuit();
      break;
    }
    window.PumpEvents(engine);
    // A closed window gets no further frame: the quit starts at once.
    if (engine.QuitRequested()) break;
    const double start = seconds();
    const double elapsed = start - last;
    last = start;
    const bool drawn = !window.Minimized();
    engine.RunFrame(static_cast<float>(std::min(elapsed, kMaxFrameSeconds)), drawn);
    const double end = seconds();
    double rest = 0.0;
    if (drawn) {
      rest = pacer.RestAfter(start, end);
    } else {
      pacer.Restart();
      rest = kMinimisedRest - (end - start);
    }
    if (rest > 0.0) {
      std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    }
  }
}

}  // namespace lk
