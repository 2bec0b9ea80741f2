#pragma once

#include <cstdint>

namespace lk {

// The game's "now": Unix milliseconds from the device clock. A correction to the server's clock would be added
// here; the game sets none, so the game's time is the device's.
class TimeSyncMgr {
 public:
  static constexpr std::int64_t DIFF_TIME_MS = 0;

  static std::int64_t GetCurMillisecond();
  // The last millisecond of the current local day.
  static std::int64_t GetTodayLastMillisecond();
};

}  // namespace lk
