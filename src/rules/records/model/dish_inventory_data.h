#pragma once

#include "foundation/json/json_fields.h"

namespace lk {

// Harvested portions of one dish in stock. Entries order by dish id.
struct DishInventoryData {
  int dishId = 0;
  int num = 0;
  LK_JSON_FIELDS(DishInventoryData, dishId, num)

  DishInventoryData() = default;
  explicit DishInventoryData(int dishId) : dishId(dishId) {}
  int CompareTo(const DishInventoryData& other) const {
    return dishId < other.dishId ? -1 : (dishId > other.dishId ? 1 : 0);
  }
};

}  // namespace lk
