#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/platform/game_loop.h"

namespace lk {
namespace {

constexpr double kFrame = FramePacer::kFrameSeconds;

// Runs `frames` frames through a pacer: each takes `busy(i)` seconds of work and present, and every sleep lasts a
// little longer than asked, as a real one does. Returns the time each frame started.
std::vector<double> Pace(FramePacer& pacer, int frames, const std::function<double(int)>& busy) {
  std::vector<double> starts;
  double now = 100.0;
  for (int i = 0; i < frames; ++i) {
    starts.push_back(now);
    const double end = now + busy(i);
    const double rest = pacer.RestAfter(now, end);
    EXPECT_GE(rest, 0.0);
    now = end + (rest > 0.0 ? rest + 0.0003 : 0.0);
  }
  return starts;
}

TEST(FramePacerTest, WithoutVerticalSyncTheLoopHoldsSixtyFramesASecond) {
  FramePacer pacer(false, 0.0);
  const std::vector<double> starts = Pace(pacer, 601, [](int i) { return i % 7 == 0 ? 0.012 : 0.004; });
  EXPECT_NEAR(starts.back() - starts.front(), 600 * kFrame, 0.001);
}

TEST(FramePacerTest, AFrameThatOverrunsRestsNotAndTheCountGoesOnFromIt) {
  FramePacer pacer(false, 0.0);
  const std::vector<double> starts = Pace(pacer, 122, [](int i) { return i == 60 ? 0.1 : 0.004; });
  EXPECT_NEAR(starts[61] - starts[60], 0.1, 1e-9);  // no rest after the long frame
  // No hurrying to catch up: the frames after it come a sixtieth of a second apart again.
  EXPECT_NEAR(starts[121] - starts[61], 60 * kFrame, 0.001);
}

// Presents that wait for a 60 Hz or a 144 Hz display pace the loop by themselves.
TEST(FramePacerTest, PresentsThatWaitForTheDisplaySetThePace) {
  for (const double period : {1.0 / 60.0, 1.0 / 144.0}) {
    FramePacer pacer(true, period);
    double now = 0.0;
    for (int i = 0; i < 300; ++i) {
      // The first few presents return at once, while the driver still has buffers free.
      const double busy = i < 3 ? 0.002 : period;
      EXPECT_EQ(pacer.RestAfter(now, now + busy), 0.0) << "frame " << i << " at " << 1.0 / period << " Hz";
      now += busy;
    }
    EXPECT_TRUE(pacer.DisplayPaces());
  }
}

// A driver may accept vertical sync and then not wait: the loop notices within a second and paces itself.
TEST(FramePacerTest, VerticalSyncThatDoesNotWaitFallsBackToTheLoopsOwnPace) {
  FramePacer pacer(true, 1.0 / 60.0);
  const std::vector<double> starts = Pace(pacer, FramePacer::kSample + 301, [](int) { return 0.003; });
  EXPECT_FALSE(pacer.DisplayPaces());
  EXPECT_NEAR(starts.back() - starts[FramePacer::kSample], 300 * kFrame, 0.001);
}

}  // namespace
}  // namespace lk
