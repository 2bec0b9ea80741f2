/*
 * Maps regions to server numbers by a switch rather than a cast, because UNKNOWN is 2 in the enum
 * but -1 for the server.
 */
#include "rules/online/server/region.h"

#include <stdexcept>

namespace lk {

int RegionEnumUtil::GetIntValue(RegionEnum regionEnum) {
  switch (regionEnum) {
    case RegionEnum::CHINA: return 0;
    case RegionEnum::ABROAD: return 1;
    case RegionEnum::UNKNOWN: return -1;
  }
  throw std::out_of_range("regionEnum");
}

}  // namespace lk
