#pragma once

#include <string>
#include <vector>

#include "foundation/json/json_fields.h"

namespace lk {

// How a table level is shown.
struct TableLevelConfig {
  int level = 0;
  std::string name;
  std::string description;
  LK_JSON_FIELDS(TableLevelConfig, level, name, description)
};

// One level of one table: from which player level it can be bought, its price and its earnings bonus.
struct TableLevelUnlockConfig {
  int tableLevel = 1;
  int unlockLevel = 1;
  int unlockCost = 0;
  float gain = 0;  // percent
  LK_JSON_FIELDS(TableLevelUnlockConfig, tableLevel, unlockLevel, unlockCost, gain)
};

// The levels of one table (1 to 9), entry L-1 describing level L.
struct TableIdUnlockConfig {
  int tableId = 0;
  std::vector<TableLevelUnlockConfig> tableUnlockList;
  LK_JSON_FIELDS(TableIdUnlockConfig, tableId, tableUnlockList)
};

}  // namespace lk
