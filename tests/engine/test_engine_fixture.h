#pragma once

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/time_source.h"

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

}  // namespace lk::testing
