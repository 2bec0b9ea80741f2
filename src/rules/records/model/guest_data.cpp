/*
 * Derives the special guest's wait from sureTime at each call.
 */
#include "rules/records/model/guest_data.h"

#include "foundation/clock/time_sync_mgr.h"

namespace lk {

std::int64_t SpecialGuestData::GetWaitTime() const { return TimeSyncMgr::GetCurMillisecond() - sureTime; }

}  // namespace lk
