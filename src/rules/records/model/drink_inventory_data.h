#pragma once

#include "foundation/json/json_fields.h"

namespace lk {

// Drinks in stock. Entries order by drink id.
struct DrinkInventoryData {
  int drinkId = 0;
  int num = 0;
  LK_JSON_FIELDS(DrinkInventoryData, drinkId, num)

  DrinkInventoryData() = default;
  explicit DrinkInventoryData(int drinkId) : drinkId(drinkId) {}
  int CompareTo(const DrinkInventoryData& other) const { return drinkId - other.drinkId; }
};

}  // namespace lk
