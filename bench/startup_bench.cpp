// How long a returning player waits for the home scene, beside how long a bare window takes to show one line of
// Chinese text: both open an offscreen window and draw until their first picture is up, in the same run.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/main_manager.h"
#include "bench/bench_game.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "engine/core/time_source.h"
#include "engine/net/http_client.h"
#include "engine/platform/settings.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "rules/online/sdk/native_bridge.h"
#include "standin/standin_world.h"

namespace lk {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_BareWindowWithText(benchmark::State& state) {
  for (auto _ : state) {
    Window window({.title = "bench", .offscreen = true});
    ManualTimeSource time(1'773'115'200'000);
    Engine engine(time, LK_ASSET_DIR, 1);
    engine.AttachRenderer(std::make_unique<Renderer>(window.RendererHandle(), engine.GetAssets()));
    engine.Templates().InstantiateText(
        "<label name=\"line\" size=\"600 80\" font-size=\"40\" text=\"燈籠小館開張了\"/>", "line",
        engine.GetWorld().SceneRoot());
    engine.RunFrame(kFrame, true);
  }
  StaticState::ResetAll();
}

// A game that has been played once, kept for every start of the returning player.
struct PlayedGame {
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("lk-bench-start-" + std::to_string(getpid()));
  Settings settings = Settings::Load(std::filesystem::path(LK_ASSET_DIR) / "settings.json", std::nullopt);
  ManualTimeSource time{1'773'115'200'000};

  // Starts the game in an offscreen window and plays frames until `done` or ten simulated minutes.
  template <class Done>
  bool Play(Window& window, double seconds, Done done) {
    BenchGame game(window, root, settings, time);
    Engine& engine = game.GetEngine();
    bool reached = false;
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
      time.Advance(kFrame);
      engine.RunFrame(kFrame, true);
      engine.Http().Finish(5.0);
      if (done(engine)) {
        reached = true;
        break;
      }
    }
    return reached;
  }
};

void BM_ReturningPlayerHome(benchmark::State& state) {
  Log::SetEnabled(false);
  PlayedGame game;
  std::filesystem::remove_all(game.root);
  {
    Window window({.title = "bench", .offscreen = true});
    // The first play, then a few seconds in the restaurant so that the play time is stored.
    int framesInHome = 0;
    game.Play(window, 600.0, [&](Engine& engine) { return HomeIsUp(engine) && ++framesInHome > 240; });
  }
  for (auto _ : state) {
    Window window({.title = "bench", .offscreen = true});
    if (!game.Play(window, 600.0, HomeIsUp)) state.SkipWithError("the home scene never came");
    game.time.Advance(60.0);
  }
  std::filesystem::remove_all(game.root);
}

BENCHMARK(BM_BareWindowWithText)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ReturningPlayerHome)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace lk
