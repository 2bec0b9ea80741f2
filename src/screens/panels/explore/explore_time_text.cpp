/*
 * Splits seconds into clock fields: 3725 gives "01:02:05", while 90000, a day and an hour, gives
 * "01:00:00".
 */
#include "screens/panels/explore/explore_time_text.h"

#include <fmt/format.h>

namespace lk {

std::string ExploreTimeText(std::int64_t totalSeconds) {
  constexpr std::int64_t kSecondsPerHour = 3600;
  constexpr std::int64_t kHoursPerDay = 24;
  const std::int64_t seconds = totalSeconds < 0 ? 0 : totalSeconds;
  return fmt::format("{:02}:{:02}:{:02}", (seconds / kSecondsPerHour) % kHoursPerDay, (seconds / 60) % 60,
                     seconds % 60);
}

}  // namespace lk
