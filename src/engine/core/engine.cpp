/*
 * Owns the engine's services and runs them in a fixed order once per frame. RunFrame advances the
 * clocks first, since the steps after it work from their deltas, and draws last, when the scene
 * has settled. Pause and quit are passed on to listeners through events.
 */
#include "engine/core/engine.h"

#include <stdexcept>

#include "engine/anim/tween_runner.h"
#include "engine/audio/audio_player.h"
#include "engine/core/clocks.h"
#include "engine/core/fault.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/input/pointer_input.h"
#include "engine/net/http_client.h"
#include "engine/render/assets.h"
#include "engine/render/renderer.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"

namespace lk {
namespace {

// Float steps add up with rounding; a remainder this close to a whole step counts as one.
constexpr double kStepSlack = 1e-7;

}  // namespace

// The parameter assetRoot has been moved from by the time the services are built, so they read the
// member through this->assetRoot.
Engine::Engine(const TimeSource& time, std::filesystem::path assetRoot, std::uint64_t seed)
    : assetRoot(std::move(assetRoot)),
      clocks(std::make_unique<Clocks>(time)),
      random(std::make_unique<Random>(seed)),
      scheduler(std::make_unique<Scheduler>(*clocks)),
      assets(std::make_unique<Assets>(this->assetRoot)),
      audio(std::make_unique<AudioPlayer>(this->assetRoot)),
      http(std::make_unique<HttpClient>()),
      templates(std::make_unique<TemplateLibrary>(this->assetRoot)),
      tweens(std::make_unique<TweenRunner>(*clocks)),
      world(std::make_unique<World>()) {
  input = std::make_unique<PointerInput>(*world);
}

Engine::~Engine() {
  // The scene goes first, while the services its components unsubscribe from still exist.
  world.reset();
}

Engine& Engine::Get() {
  if (INSTANCE == nullptr) {
    throw std::logic_error("no engine is running");
  }
  return *INSTANCE;
}

void Engine::AttachRenderer(std::unique_ptr<Renderer> value) { renderer = std::move(value); }

void Engine::RunFrame(float seconds, bool draw) {
  clocks->BeginFrame(seconds);
  const float deltaTime = clocks->DeltaTime();
  fixedAccumulator += deltaTime;
  // Runs as many whole steps as the saved-up game time holds and carries the rest over. If the
  // step were 0.02, a frame of 0.05 would run two and keep 0.01. The slack can leave the remainder
  // a hair below zero.
  while (fixedAccumulator + kStepSlack >= kFixedStep) {
    fixedAccumulator -= kFixedStep;
    world->FixedUpdate(kFixedStep);
  }
  http->Poll();
  input->Dispatch();
  world->RunPendingStarts();
  world->Update(deltaTime);
  scheduler->Run();
  // Comes after Update and the scheduler, so tweens they start already move in this frame, and
  // before LateUpdate, which sees the tweened values. While paused the step still runs, so
  // unscaled tweens go on.
  tweens->Run();
  world->LateUpdate(deltaTime);
  world->FlushDestroyed();
  world->ApplySceneLoad();
  if (draw && renderer) {
    renderer->Draw(*world);
  }
}

void Engine::SetPaused(bool value) {
  if (clocks->Paused() == value) {
    return;
  }
  // Changed before the listeners run, so they read the new state. The current frame keeps its
  // delta; the pause takes hold at the next BeginFrame.
  clocks->SetPaused(value);
  Fault::Guard("pause listeners", [&] { onPause.Raise(value); });
}

bool Engine::Paused() const { return clocks->Paused(); }

void Engine::NotifyQuit() {
  if (quitNotified) {
    return;
  }
  // Set first, so a listener that calls this again does not raise the event twice.
  quitNotified = true;
  Fault::Guard("quit listeners", [&] { onQuit.Raise(); });
}

}  // namespace lk
