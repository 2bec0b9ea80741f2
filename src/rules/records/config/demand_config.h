#pragma once

#include <vector>

#include "foundation/json/json_fields.h"
#include "rules/records/enums/dish_type_enum.h"
#include "rules/records/enums/item_type_enum.h"
#include "rules/records/enums/person_enums.h"

namespace lk {

// An order of `cnt` lines, drawn with weight `rate`.
struct DemandCntConfig {
  int cnt = 0;
  int rate = 0;
  LK_JSON_FIELDS(DemandCntConfig, cnt, rate)
};

// The order sizes from one player level up.
struct DemandCntConfigs {
  int level = 0;
  std::vector<DemandCntConfig> configs;
  LK_JSON_FIELDS(DemandCntConfigs, level, configs)
};

// One weighted kind of order line for the order generator.
struct DemandTypeConfig {
  DemandEnum demandEnum = DemandEnum::DISH_RAN;
  DishTypeEnum dishType = DishTypeEnum::NORMAL;
  ItemTypeEnum itemType = ItemTypeEnum::DISH_IN_INVENTORY;
  int rate = 1;
  LK_JSON_FIELDS(DemandTypeConfig, demandEnum, dishType, itemType, rate)
};

}  // namespace lk
