/*
 * Picks the unit from the size of the number, divides by it and rounds to a tenth.
 */
#include "foundation/util/num_util.h"

#include <cmath>

#include <fmt/format.h>

namespace lk {
namespace {

// One decimal, halves rounded away from zero.
std::string OneDecimal(double value, const char* unit) {
  return fmt::format("{:.1f}{}", std::round(value * 10.0) / 10.0, unit);
}

}  // namespace

std::string NumUtil::ConvertNumber(std::int64_t num) {
  if (num <= 9999) {
    return std::to_string(num);
  }
  // 10000 is the first number shortened and gives "10.0k"; 12345 becomes 12.345 and then "12.3k".
  if (num <= 9999999) {
    return OneDecimal(static_cast<double>(num) / 1000.0, "k");
  }
  if (num <= 9999999999LL) {
    return OneDecimal(static_cast<double>(num) / 1000000.0, "m");
  }
  return OneDecimal(static_cast<double>(num) / 1000000000.0, "b");
}

}  // namespace lk
