// A late game drawn in an offscreen window: every open tile of the board holding a dish, every room open, and
// three minutes of guests before the count starts. Reports the game's own time per frame (its steps and
// building the frame's triangles, not the driver's rasterising), its 99th percentile and the allocations a
// frame makes.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/application.h"
#include "app/main_manager.h"
#include "bench/allocation_counter.h"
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
#include "engine/scene/world.h"
#include "foundation/storage/local_storage_util.h"
#include "rules/online/sdk/native_bridge.h"
#include "standin/standin_world.h"

namespace lk {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Both lengths are in game time, which the benchmark advances by kFrame per frame, not in real
// seconds.
constexpr double kSettleSeconds = 180.0;
constexpr double kHomeSeconds = 120.0;
constexpr int kWarmFrames = 120;
// Tile states of the saved board: open and empty, and holding a dish.
constexpr int kTileOpen = 5;
constexpr int kTileOccupied = 8;

// The developer's level-20 game, with each open but empty tile given a copy of a filled tile's dish.
std::vector<std::pair<std::string, std::string>> LateGameDocuments() {
  std::vector<std::pair<std::string, std::string>> documents;
  const std::filesystem::path folder = std::filesystem::path(LK_ASSET_DIR) / "FakeData" / "20" / "Service";
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // directory_iterator gives no fixed order; sorting makes the documents come out in the same
  // order on each run.
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
    if (file.filename() == "merge_tile.json") {
      // The dishes are gathered in a pass of their own, before any tile changes, so that copies
      // are taken from the saved dishes alone.
      std::vector<nlohmann::json> filled;
      for (const auto& tile : doc) {
        // The contains test must come first: on a const json object, operator[] with a missing key
        // is undefined.
        if (tile.contains("dishData") && !tile["dishData"].is_null()) filled.push_back(tile["dishData"]);
      }
      for (auto& tile : doc) {
        const bool empty = !tile.contains("dishData") || tile["dishData"].is_null();
        // A tile without a state reads as 0 and is left alone. The filled.empty() test also keeps
        // the modulo below from dividing by zero.
        if (!filled.empty() && tile.value("state", 0) == kTileOpen && empty) {
          // The id picks the dish, so the board is the same on each run: with 5 filled tiles, id
          // 12 gets filled[2].
          tile["dishData"] = filled[tile.value("id", 0) % filled.size()];
          tile["state"] = kTileOccupied;
        }
      }
    }
    documents.emplace_back("Service/" + file.filename().string(), doc.dump());
  }
  return documents;
}

void BM_LateGameFrame(benchmark::State& state) {
  Log::SetEnabled(false);
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("lk-bench-late-" + std::to_string(getpid()));
  std::filesystem::remove_all(root);
  const Settings settings = Settings::Load(std::filesystem::path(LK_ASSET_DIR) / "settings.json", std::nullopt);
  // Starts at the real time but moves only through Advance, so minutes of play pass as fast as
  // frames can be computed.
  ManualTimeSource time(SystemTimeSource().WallMs());
  {
    Window window({.title = "bench", .offscreen = true});
    BenchGame game(window, root, settings, time);
    Engine& engine = game.GetEngine();
    game.App().InitStore();
    // The documents are saved after InitStore and before the first frame runs.
    for (const auto& [key, text] : LateGameDocuments()) LocalStorageUtil::SaveStr(key, text);
    auto frame = [&](bool draw) {
      time.Advance(kFrame);
      engine.RunFrame(kFrame, draw);
      // Game time outruns real time here, so pending requests are dealt with before the next frame
      // instead of spanning many frames.
      if (engine.Http().Pending() > 0) engine.Http().Finish(5.0);
    };
    // Bounds the wait for the home scene: kHomeSeconds at 60 frames a second is about 7,200
    // frames.
    int frames = 0;
    while (!HomeIsUp(engine) && frames++ < static_cast<int>(kHomeSeconds / kFrame)) frame(false);
    if (!HomeIsUp(engine)) {
      state.SkipWithError("the home scene never came");
    } else {
      // As a float, kFrame is a shade over 1/60, so the cast gives 10,799 frames rather than
      // 10,800.
      for (int i = 0; i < static_cast<int>(kSettleSeconds / kFrame); ++i) frame(false);
      // No frame has been drawn until now, so these keep the renderer's first-time work out of the
      // figures.
      for (int i = 0; i < kWarmFrames; ++i) frame(true);
      Renderer& renderer = *engine.GetRenderer();
      std::vector<double> times;
      // Reserved before the allocation count is read. With the capacity test in the loop,
      // push_back never reallocates, so the samples add nothing to the count; times past the
      // capacity are dropped.
      times.reserve(1 << 16);
      const long before = AllocationCounter::Count();
      for (auto _ : state) {
        time.Advance(kFrame);
        const auto start = std::chrono::steady_clock::now();
        engine.RunFrame(kFrame, false);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Draw is called apart from RunFrame so that its whole duration stays out of the figure;
        // the build time it reports is added instead.
        renderer.Draw(engine.GetWorld());
        seconds += renderer.LastBuildSeconds();
        if (times.size() < times.capacity()) times.push_back(seconds * 1000.0);
      }
      const long allocations = AllocationCounter::Count() - before;
      std::sort(times.begin(), times.end());
      // Takes the sorted time at index p * size, rounded down: of 250 times, 0.99 gives 247.5 and
      // so index 247. The min keeps p = 1 inside the range.
      auto percentile = [&](double p) {
        return times.empty() ? 0.0 : times[std::min(times.size() - 1, static_cast<std::size_t>(p * times.size()))];
      };
      state.counters["gameMsP50"] = percentile(0.5);
      state.counters["gameMsP99"] = percentile(0.99);
      // Divides by the iterations, not times.size(), which stops growing at the capacity; the max
      // avoids dividing by zero.
      state.counters["allocsPerFrame"] =
          static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
      state.counters["drawCalls"] = renderer.LastDrawCalls();
      state.counters["nodes"] = static_cast<double>(engine.GetWorld().NodeCount());
    }
  }
  // The game and then the window were destroyed at the end of the block above, so the shared state
  // and the folder go after their last user.
  StaticState::ResetAll();
  std::filesystem::remove_all(root);
}

// The library may call the function several times while it looks for an iteration count that fills
// five seconds of wall time, and each call repeats the whole setup.
BENCHMARK(BM_LateGameFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

}  // namespace
}  // namespace lk
