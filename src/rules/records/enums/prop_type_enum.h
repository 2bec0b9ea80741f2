#pragma once

#include "foundation/json/enum_names.h"

namespace lk {

// The kind of a prop and of the boost it gives. Timed kinds are 1 to 6, their permanent forms 101 to 106; treble
// earnings only come from merging boosts. The names are the keys of the boost document.
enum class PropTypeEnum {
  NONE = 0,
  DOUBLE_EARN = 1,
  PERMANENT_DOUBLE_EARN = 101,
  TREBLE_EARN = 201,
  ONE_CLICK_MERGE = 2,
  PERMANENT_ONE_CLICK_MERGE = 102,
  LEVEL_TWO_BUILD = 3,
  PERMANENT_LEVEL_TWO_BUILD = 103,
  HALF_MATERIALS_COIN = 4,
  PERMANENT_HALF_MATERIALS_COIN = 104,
  AUTO_HARVEST = 5,
  PERMANENT_AUTO_HARVEST = 105,
  HALF_EXPLORE_TIME = 6,
  PERMANENT_HALF_EXPLORE_TIME = 106,
};
LK_ENUM_NAMES(PropTypeEnum, NONE, DOUBLE_EARN, PERMANENT_DOUBLE_EARN, TREBLE_EARN, ONE_CLICK_MERGE,
              PERMANENT_ONE_CLICK_MERGE, LEVEL_TWO_BUILD, PERMANENT_LEVEL_TWO_BUILD, HALF_MATERIALS_COIN,
              PERMANENT_HALF_MATERIALS_COIN, AUTO_HARVEST, PERMANENT_AUTO_HARVEST, HALF_EXPLORE_TIME,
              PERMANENT_HALF_EXPLORE_TIME)

}  // namespace lk
