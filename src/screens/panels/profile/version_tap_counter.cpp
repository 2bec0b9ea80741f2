/*
 * Turns tap times into a yes on the tenth quick tap; a gap of exactly 1000 ms still continues the
 * series, 1001 starts again at one.
 */
#include "screens/panels/profile/version_tap_counter.h"

namespace lk {

bool VersionTapCounter::Tap(std::int64_t nowMs) {
  if (nowMs - lastVersionNameClickTimestamp > kMaxGapMs) {
    versionBtnClickCount = 1;
    lastVersionNameClickTimestamp = nowMs;
    return false;
  }
  ++versionBtnClickCount;
  lastVersionNameClickTimestamp = nowMs;
  if (versionBtnClickCount < kTapsToShow) {
    return false;
  }
  versionBtnClickCount = 0;
  lastVersionNameClickTimestamp = 0;
  return true;
}

}  // namespace lk
