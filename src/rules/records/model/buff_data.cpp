/*
 * Reads the device clock and leaves the arithmetic to the other overload.
 */
#include "rules/records/model/buff_data.h"

#include "foundation/util/date_util.h"

namespace lk {

std::int64_t BuffData::RestTimeMs() const { return RestTimeMs(DateUtil::GetCurMillisecond()); }

}  // namespace lk
