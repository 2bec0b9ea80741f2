// The engine's own cost: a busy scene (2,000 sprites from one atlas, 200 labels, 100 running tweens) drawn
// offscreen, a frame in which nothing changes, and many nodes with no update while nothing is drawn.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "engine/anim/tweens.h"
#include "engine/core/engine.h"
#include "engine/core/time_source.h"
#include "engine/platform/window.h"
#include "engine/render/assets.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"

#include "bench/allocation_counter.h"

namespace lk {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// An engine with a scene, and a window when the scene is to be drawn.
struct Bench {
  explicit Bench(bool draw) : time(1'700'000'000'000) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (draw) window = std::make_unique<Window>(Window::Options{"bench", true});
    engine = std::make_unique<Engine>(time, LK_ASSET_DIR, 1);
    if (draw) engine->AttachRenderer(std::make_unique<Renderer>(window->RendererHandle(), engine->GetAssets()));
  }
  ~Bench() {
    engine.reset();
    window.reset();
  }
  void Frame(bool draw) {
    time.Advance(kFrame);
    engine->RunFrame(kFrame, draw);
  }
  Node& Root() { return engine->GetWorld().SceneRoot(); }

  ManualTimeSource time;
  std::unique_ptr<Window> window;
  std::unique_ptr<Engine> engine;
};

void BuildBusyScene(Bench& bench) {
  Node& root = bench.Root();
  for (int i = 0; i < 2000; ++i) {
    Node& node = root.AddChild("sprite");
    node.SetSize({48, 48});
    node.SetLocalPosition(glm::vec2(-360 + (i % 40) * 18, -640 + (i / 40) * 25));
    auto& image = node.AddComponent<Image>();
    image.SetSprite("texture/home/build_dish/dish/baozi/baozi" + std::to_string(i % 13));
  }
  for (int i = 0; i < 200; ++i) {
    Node& node = root.AddChild("label");
    node.SetSize({180, 40});
    node.SetLocalPosition(glm::vec2(-280 + (i % 4) * 180, -600 + (i / 4) * 24));
    node.AddComponent<Label>().SetText("燈籠小館 " + std::to_string(i));
  }
  for (int i = 0; i < 100; ++i) {
    Tweens::Rotate(root.Child(static_cast<std::size_t>(i)), 360.0f, 2.0f).SetLoops(-1);
  }
}

// The engine's time for a frame of the busy scene, drawing included; the GPU's rasterising is outside it only
// as far as the driver queues work.
void BusyScene(benchmark::State& state) {
  Bench bench(true);
  BuildBusyScene(bench);
  for (int i = 0; i < 10; ++i) bench.Frame(true);
  double engineSeconds = 0.0;
  long frames = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    bench.time.Advance(kFrame);
    bench.engine->RunFrame(kFrame, false);
    engineSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    bench.engine->GetRenderer()->Draw(bench.engine->GetWorld());
    engineSeconds += bench.engine->GetRenderer()->LastBuildSeconds();
    ++frames;
  }
  // The engine's own time: the frame's steps and building the triangles, not the driver's rasterising.
  state.counters["engineMs"] = engineSeconds * 1000.0 / static_cast<double>(frames);
  state.counters["drawCalls"] = bench.engine->GetRenderer()->LastDrawCalls();
}
BENCHMARK(BusyScene)->Unit(benchmark::kMillisecond);

// The same scene updated but not drawn: the update side of the cost.
void BusySceneNotDrawn(benchmark::State& state) {
  Bench bench(false);
  BuildBusyScene(bench);
  for (int i = 0; i < 10; ++i) bench.Frame(false);
  for (auto _ : state) bench.Frame(false);
}
BENCHMARK(BusySceneNotDrawn)->Unit(benchmark::kMicrosecond);

// A drawn frame in which nothing changes: its allocations per frame are reported.
void QuietFrame(benchmark::State& state) {
  Bench bench(true);
  Node& root = bench.Root();
  for (int i = 0; i < 500; ++i) {
    Node& node = root.AddChild("still");
    node.SetSize({40, 40});
    node.SetLocalPosition(glm::vec2((i % 20) * 30 - 300, (i / 20) * 30 - 400));
    node.AddComponent<Image>().SetSprite("texture/common/coin");
    if (i % 10 == 0) node.AddComponent<Label>().SetText("靜");
  }
  for (int i = 0; i < 10; ++i) bench.Frame(true);
  const long before = AllocationCounter::Count();
  long frames = 0;
  for (auto _ : state) {
    bench.Frame(true);
    ++frames;
  }
  state.counters["allocsPerFrame"] =
      static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(frames);
}
BENCHMARK(QuietFrame)->Unit(benchmark::kMillisecond);

// Ten thousand nodes whose components want no update, not drawn: the frame should cost what an empty one does.
void IdleNodesNotDrawn(benchmark::State& state) {
  Bench bench(false);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    bench.Root().AddChild("idle").AddComponent<Image>();
  }
  for (auto _ : state) bench.Frame(false);
}
BENCHMARK(IdleNodesNotDrawn)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lk
