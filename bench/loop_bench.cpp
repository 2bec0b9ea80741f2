// The real-time loop's pace in a real window: frames a second over a few seconds of a light scene, with whatever
// vertical sync the driver offers. Needs a display (a virtual one will do); SDL_RENDER_VSYNC=0 in the environment
// leaves vertical sync off, so that the loop's own pacing is measured.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/time_source.h"
#include "engine/platform/game_loop.h"
#include "engine/platform/window.h"
#include "engine/render/image.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace lk {
namespace {

// Counts the frames it sees after a few to warm up (the first ones load pictures), and ends the loop once
// `seconds` have passed since then.
class FrameCounter : public Component {
  LK_COMPONENT(FrameCounter)
 public:
  FrameCounter() { WantUpdates(UPDATE); }
  void Update(float) override {
    const auto now = std::chrono::steady_clock::now();
    if (++frames == kWarmUp) first = now;
    if (frames > kWarmUp && now - first >= seconds) Engine::Get().RequestQuit();
    last = now;
  }
  double Rate() const {
    const double span = std::chrono::duration<double>(last - first).count();
    return span > 0.0 ? static_cast<double>(frames - kWarmUp) / span : 0.0;
  }

 private:
  static constexpr long kWarmUp = 30;
  std::chrono::duration<double> seconds{3.0};
  long frames = 0;
  std::chrono::steady_clock::time_point first;
  std::chrono::steady_clock::time_point last;
};

void LoopPace(benchmark::State& state) {
  unsetenv("SDL_VIDEODRIVER");
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    state.SkipWithError("no display");
    return;
  }
  for (auto _ : state) {
    Window window({.title = "pace"});
    SystemTimeSource time;
    Engine engine(time, LK_ASSET_DIR, 1);
    Node& root = engine.GetWorld().SceneRoot();
    for (int i = 0; i < 40; ++i) {
      Node& node = root.AddChild("coin");
      node.SetSize({60, 60});
      node.SetLocalPosition(glm::vec2((i % 8) * 80 - 280, (i / 8) * 80 - 200));
      node.AddComponent<Image>().SetSprite("texture/common/coin");
    }
    auto& counter = root.AddChild("counter").AddComponent<FrameCounter>();
    GameLoop(engine, window).Run();
    state.counters["fps"] = counter.Rate();
    state.counters["vsync"] = window.PresentWaitsForDisplay() ? 1.0 : 0.0;
  }
}
BENCHMARK(LoopPace)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace lk
