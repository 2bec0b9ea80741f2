/*
 * Derives game time from frame lengths and reads real and wall time from the source.
 */
#include "engine/core/clocks.h"

#include <ctime>

#include "engine/core/time_source.h"

namespace lk {

Clocks::Clocks(const TimeSource& source) : source(source), startReal(source.RealSeconds()) {}

double Clocks::RealTime() const { return source.RealSeconds() - startReal; }

std::int64_t Clocks::WallMs() const { return source.WallMs(); }

// The offset is the one in force at that instant, daylight saving included: 3600 for a zone one
// hour ahead of UTC.
int Clocks::UtcOffsetSeconds(std::int64_t unixMs) {
  const auto seconds = static_cast<std::time_t>(unixMs / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return static_cast<int>(local.tm_gmtoff);
}

void Clocks::BeginFrame(float seconds) {
  ++frameCount;
  unscaledDelta = seconds;
  // At scale 0.5 a frame of 0.02 seconds moves game time by 0.01.
  deltaTime = paused ? 0.0f : seconds * timeScale;
  gameTime += deltaTime;
}

}  // namespace lk
