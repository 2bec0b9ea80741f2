#pragma once

#include "foundation/json/enum_names.h"

namespace lk {

// The kind of an item: a reward, a price or a grant. There is no 4 and nothing between 12 and 19.
enum class ItemTypeEnum {
  COIN = 0,
  DIAMOND = 1,
  DISH_IN_TILE = 2,
  DISH_IN_INVENTORY = 3,
  MATERIAL = 5,
  FORMULA = 6,
  DRINK = 7,
  UNLOCK_DISH = 8,
  SCENE = 9,
  GUEST = 10,
  FUNCTION = 11,
  GIFT_BAG = 20,
  BUFF = 21,
  PROP = 22,
};
LK_ENUM_NAMES(ItemTypeEnum, COIN, DIAMOND, DISH_IN_TILE, DISH_IN_INVENTORY, MATERIAL, FORMULA, DRINK, UNLOCK_DISH,
              SCENE, GUEST, FUNCTION, GIFT_BAG, BUFF, PROP)

}  // namespace lk
