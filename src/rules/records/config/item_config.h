#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/json/json_fields.h"
#include "rules/records/enums/item_type_enum.h"

namespace lk {

// The unit of every reward, price and grant in the tables: so many of one thing of one kind. A gift bag carries
// its contents in `itemList`, which bags may nest; the list is shared, not copied, when a bag is expanded.
struct ItemConfig {
  ItemTypeEnum type = ItemTypeEnum::COIN;
  int id = 0;
  int number = 0;
  int level = 0;                                      // dish level, for DISH_IN_TILE
  std::int64_t validityTimeMs = 0;                    // for BUFF and FUNCTION
  std::shared_ptr<std::vector<ItemConfig>> itemList;  // for GIFT_BAG; null when not set

  LK_JSON_FIELDS(ItemConfig, type, id, number, level, validityTimeMs, itemList)

  // The bag's contents, each entry's number multiplied by the number of bags (in 64 bits, held in the int range).
  std::vector<ItemConfig> GetBagAllNumberItemList() const;
};

namespace ItemConfigExtensions {

// Adds `newItem` to the first entry of the list that is the same thing (coins and diamonds by kind, a board dish
// by id and level, a function by id and duration, all else by id), or appends it. A null item does nothing.
void AddAndMergeSameItemNumber(std::vector<ItemConfig>& itemList, const ItemConfig* newItem);

}  // namespace ItemConfigExtensions

}  // namespace lk
