#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/json/json_fields.h"
#include "rules/records/config/item_config.h"

namespace lk {

// The trader's compiled-in numbers.
struct ShopConfig {
  static constexpr int UNLOCK_LEVEL = 10;
  static constexpr int INITIAL_ITEM_NUM = 2;
  static constexpr int MAX_ITEM_NUM = 6;
  // Diamonds for the next slot, by the number of slots held.
  static constexpr std::array<int, 6> UNLOCK_ITEM_COST_DIAMOND_LIST = {0, 0, 5, 10, 20, 40};
  static constexpr std::int64_t AUTO_REFRESH_TIME = 3600000;
  static constexpr int REFRESH_COST_DIAMOND = 5;
};

// A deal of the goods table: what the player gives and what he gets.
struct ShopItemConfig {
  int id = 0;
  int unlockLeve = 0;  // no rule reads it
  std::vector<ItemConfig> target;
  std::vector<ItemConfig> need;
  LK_JSON_FIELDS(ShopItemConfig, id, unlockLeve, target, need)
};

// One slot of the trader: the deal it shows and whether it was exchanged.
struct ShopItemData {
  int id = 0;
  bool hasBuy = false;
  LK_JSON_FIELDS(ShopItemData, id, hasBuy)
};

}  // namespace lk
