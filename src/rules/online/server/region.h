#pragma once

#include <string>

namespace lk {

enum class RegionEnum { CHINA = 0, ABROAD = 1, UNKNOWN = 2 };

class RegionEnumUtil {
 public:
  // The number the server knows a region by: 0, 1, and -1 for UNKNOWN. Throws std::out_of_range otherwise.
  static int GetIntValue(RegionEnum regionEnum);
};

// The player's country code; nothing in the game learns a better one than "UNKNOWN".
class RegionUtil {
 public:
  static inline std::string curCountryCode = "UNKNOWN";
};

}  // namespace lk
