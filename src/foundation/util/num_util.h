#pragma once

#include <cstdint>
#include <string>

namespace lk {

// Short number texts for counters.
class NumUtil {
 public:
  // Up to 9999 (and any negative number) as digits; then thousands "12.3k" up to 9,999,999, millions "m" up to
  // 9,999,999,999 and billions "b" beyond, each with one decimal.
  static std::string ConvertNumber(std::int64_t num);

  template <class T>
  static bool InRangeInclude(const T& val, const T& low, const T& high) {
    return !(val < low) && !(high < val);
  }
};

}  // namespace lk
