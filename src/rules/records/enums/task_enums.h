/*
 * Defines the numbers for a task's category and for what it counts.
 */
#pragma once

namespace lk {

// Numbering starts at 1, so a zeroed value matches no category.
enum class TaskCategoryEnum { DISH = 1, GUEST = 2, EXCHANGE = 3, EXPLORE = 4, BUSINESS_SKILL = 5, SHOP_DECORATE = 6 };

// What a task counts.
enum class TaskConditionKeyEnum {
  // Zero is a real condition here, not an unset mark.
  DISH_LEVEL_TO_NUMBER = 0,
  DISH_BUY_NUMBER = 1,
  DISH_ORDER_NUMBER = 2,
  DISH_HARVEST_NUMBER = 3,
  DISH_UNLOCK_NUMBER = 4,
  DISH_MAX_LEVEL = 5,
  GUEST_SETTLE_NUMBER = 6,
  EXCHANGE_NUMBER = 7,
  EXPLORE_NUMBER = 8,
  EXPLORE_FORMULA_NUMBER = 9,
  BUSINESS_SKILL_LEVEL = 10,
  SHOP_DECORATE_TABLE_LEVEL = 11,
};

}  // namespace lk
