/*
 * Adds one fixed offset to both the device's current time and its end of day.
 */
#include "foundation/clock/time_sync_mgr.h"

#include "foundation/util/date_util.h"

namespace lk {

std::int64_t TimeSyncMgr::GetCurMillisecond() { return DateUtil::GetCurMillisecond() + DIFF_TIME_MS; }

std::int64_t TimeSyncMgr::GetTodayLastMillisecond() { return DateUtil::GetTodayLastMillisecond() + DIFF_TIME_MS; }

}  // namespace lk
