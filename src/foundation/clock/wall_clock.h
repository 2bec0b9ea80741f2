#pragma once

#include <cstdint>
#include <functional>

namespace lk {

// The wall clock that the game reads: Unix milliseconds, and the local offset from UTC in force at an instant
// (summer time included). Both come from the engine's clocks, so that a start time gives the same game twice;
// without a live engine the system clock is read. Tests may set their own.
class WallClock {
 public:
  using NowSource = std::function<std::int64_t()>;
  using OffsetSource = std::function<std::int32_t(std::int64_t unixMs)>;

  static std::int64_t NowMs();
  // Seconds east of UTC at `unixMs`.
  static std::int32_t OffsetSecondsAt(std::int64_t unixMs);

  // An empty source keeps the default.
  static void SetSources(NowSource now, OffsetSource offset);
  static void ResetSources();
};

}  // namespace lk
