#pragma once

#include <cstdint>
#include <string>

namespace lk {

// How the exploration windows write a duration: "hh:mm:ss" with two-digit hours of the day (00 to 23), so a
// day or more shows only its hours. Negative durations show as zero.
std::string ExploreTimeText(std::int64_t totalSeconds);

}  // namespace lk
