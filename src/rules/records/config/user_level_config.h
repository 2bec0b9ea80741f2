#pragma once

#include "foundation/json/json_fields.h"

namespace lk {

// A row of the level table; row L (from 1) is level L.
struct UserLevelConfig {
  int exp = 0;      // needed to leave this level
  int coin = 0;     // paid on reaching it
  int diamond = 0;  // paid on reaching it
  LK_JSON_FIELDS(UserLevelConfig, exp, coin, diamond)
};

}  // namespace lk
