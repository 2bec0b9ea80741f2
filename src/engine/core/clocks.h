#pragma once

#include <cstdint>

namespace lk {

class TimeSource;

// The three clocks the game reads, all inputs of the engine so that a seed and a start time replay a game:
// game time (made of frames, scaled, standing still while paused), real time (runs on while paused) and the
// wall clock with its time zone.
class Clocks {
 public:
  explicit Clocks(const TimeSource& source);

  // Game time.
  double GameTime() const { return gameTime; }
  float DeltaTime() const { return deltaTime; }
  float TimeScale() const { return timeScale; }
  void SetTimeScale(float value) { timeScale = value < 0.0f ? 0.0f : value; }
  std::uint64_t FrameCount() const { return frameCount; }
  // Real time: seconds since the engine started.
  double RealTime() const;
  float UnscaledDeltaTime() const { return unscaledDelta; }
  // Wall clock: milliseconds since 1970 UTC, and the zone's offset from UTC at an instant (TZ, else UTC).
  std::int64_t WallMs() const;
  static int UtcOffsetSeconds(std::int64_t unixMs);

  bool Paused() const { return paused; }
  void SetPaused(bool value) { paused = value; }
  // Starts a frame of `seconds` real time; game time moves by it unless paused.
  void BeginFrame(float seconds);

 private:
  const TimeSource& source;
  double startReal;
  double gameTime = 0.0;
  float deltaTime = 0.0f;
  float unscaledDelta = 0.0f;
  float timeScale = 1.0f;
  std::uint64_t frameCount = 0;
  bool paused = false;
};

}  // namespace lk
