#pragma once

#include <cmath>
#include <cstdint>

namespace lk {

// Where real time and the wall clock come from: the system in the game, a script in playtest. Game time is
// not here: it is made of frames by the Clocks.
class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // Seconds on a monotonic clock; only differences matter.
  virtual double RealSeconds() const = 0;
  // Milliseconds since 1970-01-01 UTC.
  virtual std::int64_t WallMs() const = 0;
};

// The machine's own clocks.
class SystemTimeSource final : public TimeSource {
 public:
  double RealSeconds() const override;
  std::int64_t WallMs() const override;
};

// Clocks that move only when told to, for scripts and tests.
class ManualTimeSource final : public TimeSource {
 public:
  explicit ManualTimeSource(std::int64_t startWallMs) : wallMs(startWallMs) {}
  double RealSeconds() const override { return real; }
  std::int64_t WallMs() const override { return wallMs + static_cast<std::int64_t>(std::llround(real * 1000.0)); }
  void Advance(double seconds) { real += seconds; }

 private:
  double real = 0.0;
  std::int64_t wallMs;
};

}  // namespace lk
