#pragma once

#include <cstdint>

#include "foundation/json/json_fields.h"

namespace lk {

// The play-time record: instants in milliseconds since the epoch, durations in milliseconds.
struct TimeFilterData {
  std::int64_t firstLoginTime = 0;
  std::int64_t curLoginTime = 0;
  std::int64_t curLogoutTime = 0;  // the last moment the game was seen running
  std::int64_t totalOnlineDuration = 0;
  std::int64_t todayOnlineDuration = 0;
  std::int64_t curOnlineDuration = 0;

  LK_JSON_FIELDS(TimeFilterData, firstLoginTime, curLoginTime, curLogoutTime, totalOnlineDuration, todayOnlineDuration,
                 curOnlineDuration)
};

}  // namespace lk
