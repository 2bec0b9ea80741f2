#pragma once

#include "rules/records/enums/shop_enums.h"

namespace lk {

// Where a reward presentation, or one of its cells, stands.
enum class RewardShowEnum { PREPARE = 0, SHOWING = 1, SHOW_END = 2, FINISHED = 3, CLOSING = 4 };

}  // namespace lk
