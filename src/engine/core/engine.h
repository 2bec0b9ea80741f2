#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/single_instance.h"
#include "engine/events/event.h"

namespace lk {

class Assets;
class AudioPlayer;
class Clocks;
class HttpClient;
class PointerInput;
class Random;
class Renderer;
class Scheduler;
class TemplateLibrary;
class TimeSource;
class TweenRunner;
class World;

// The engine: the scene graph, the clocks and chance, scheduling, tweens, input, assets, sound, HTTP and,
// when there is a window, drawing. RunFrame plays one frame in this order: fixed steps of 0.02 s, HTTP
// answers, the pointer, pending starts, updates, routines and tweens, late updates, destruction and scene
// loads, drawing. The application owns one; its parts reach it through Engine::Get().
class Engine final : public SingleInstance<Engine> {
 public:
  static constexpr float kFixedStep = 0.02f;

  Engine(const TimeSource& time, std::filesystem::path assetRoot, std::uint64_t seed = 1);
  ~Engine();

  // The live engine; throws when there is none.
  static Engine& Get();

  World& GetWorld() const { return *world; }
  Clocks& GetClocks() const { return *clocks; }
  Random& GetRandom() const { return *random; }
  Scheduler& GetScheduler() const { return *scheduler; }
  TemplateLibrary& Templates() const { return *templates; }
  TweenRunner& Tweens() const { return *tweens; }
  PointerInput& Input() const { return *input; }
  Assets& GetAssets() const { return *assets; }
  AudioPlayer& Audio() const { return *audio; }
  HttpClient& Http() const { return *http; }
  // Null without a window (tests that draw nothing).
  Renderer* GetRenderer() const { return renderer.get(); }
  void AttachRenderer(std::unique_ptr<Renderer> value);
  const std::filesystem::path& AssetRoot() const { return assetRoot; }

  // Plays one frame of `seconds`; draws it when asked and a renderer is attached.
  void RunFrame(float seconds, bool draw);
  // Pausing stops game time; each change raises onPause once (true: paused).
  void SetPaused(bool value);
  bool Paused() const;
  // Quitting is asked for by the window, a signal or the game; the main loop ends after the frame.
  void RequestQuit() { quitRequested = true; }
  bool QuitRequested() const { return quitRequested; }
  // Raised once when the game is about to end, while everything is still alive.
  void NotifyQuit();

  Event<bool> onPause;
  Event<> onQuit;

 private:
  std::filesystem::path assetRoot;
  std::unique_ptr<Clocks> clocks;
  std::unique_ptr<Random> random;
  std::unique_ptr<Scheduler> scheduler;
  std::unique_ptr<Assets> assets;
  std::unique_ptr<AudioPlayer> audio;
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<TemplateLibrary> templates;
  std::unique_ptr<TweenRunner> tweens;
  std::unique_ptr<PointerInput> input;
  std::unique_ptr<Renderer> renderer;
  // Last, so that it goes first: components let go of their tweens, requests and listeners as they die.
  std::unique_ptr<World> world;
  double fixedAccumulator = 0.0;
  bool quitRequested = false;
  bool quitNotified = false;
};

}  // namespace lk
