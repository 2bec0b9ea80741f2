/*
 * Gathers tuning numbers and string ids as static constexpr members, so they need no instance and
 * can be used in constant expressions. Four values can also be tuned while the game runs: each has
 * a DEFAULT_ constant and a function of matching name, and the function asks the advertisement
 * settings before it falls back to the constant. Code that wants the tuned value has to call the
 * function. Some constants depend on one another, such as the top dish level and the length of the
 * reward table, and have to change together.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace lk {

// The game's compiled-in constants. Times are milliseconds unless the name says seconds.
struct GameConfig {
  static constexpr std::string_view CHANNEL = "zelto_hw";
  static constexpr std::string_view CHANNEL_FOR_DISPLAY = "zt_hw";
  static constexpr int MAX_REQUEST_USE_REDEEM_CODE_INTERVAL_TIME = 10000;
  // A compile-time switch that DrinkConfigMgr does not consult: its table loads and its unlock
  // queries answer the same whichever value stands here.
  static constexpr bool HIDE_DRINK = true;
  static constexpr bool HIDE_SPECIAL_EXPLORE = true;
  static constexpr float TILE_CHANGE_TO_CAN_UNLOCK_FROM_CLICK_ONCE_SECOND = 1.0f;
  static constexpr int CONVEYOR_UNLOCK_LEVEL = 7;
  static constexpr int CONVEYOR_TILE_SIZE = 124;
  static constexpr int CONVEYOR_MIN_SHOW_NUM = 6;
  static constexpr int MERGE_TILE_ROW_NUM = 3;
  static constexpr int MERGE_TILE_COL_NUM = 6;
  static constexpr int MERGE_TILE_SIZE = 120;
  // Half of MERGE_TILE_SIZE (120 / 2), written out as its own number, so a new tile size needs
  // both lines changed.
  static constexpr int MERGE_TILE_HALF_SIZE = 60;
  static constexpr int MERGE_PANEL_BORDER_SIZE = 10;
  static constexpr int MERGE_TILE_INTERVAL_SIZE = 2;
  static constexpr float MERGE_PANEL_MAX_SELECT_DIS = 0.96f;
  static constexpr float MERGE_TILE_NORMAL_COLOR_ALPHA = 1.0f;
  static constexpr float MERGE_TILE_DRAGING_COLOR_ALPHA = 0.4f;
  static constexpr int BOTTOM_BUILD_DISH_BUTTON_WIDTH = 120;
  static constexpr int BOTTOM_BUILD_DISH_BUTTON_HEIGHT = 130;
  // NORMAL_DISH_NEW_LEVEL_REWARD_COIN has one entry for each level up to this one. If this rises
  // to 13 without a thirteenth entry, the new level pays 0 coins.
  static constexpr int MAX_NORMAL_DISH_LEVEL = 12;
  static constexpr int MAX_SPECIAL_DISH_LEVEL = 10;
  static constexpr int NORMAL_DISH_FINISH_BUILD_COST_DIAMOND = 4;
  static constexpr int NORMAL_DISH_FINISH_PRODUCE_COST_DIAMOND = 4;
  static constexpr int SPECIAL_DISH_FINISH_PRODUCE_COST_DIAMOND = 4;
  static constexpr int FLY_ITEM_EACH_NUM = 5;
  static constexpr int MAX_FLY_ITEM_EACH_DISH = 5;
  static constexpr int MERGE_DISH_HARVEST_ADDITION_RATE = 1;
  // The lowest level that pays a reward. Setting it to 4 would make the fourth entry, 200 coins,
  // pay out too. It has to stay at 1 or more, because the lookup subtracts 1 from the level and
  // has no other lower bound.
  static constexpr int NORMAL_DISH_NEW_LEVEL_REWARD_LEVEL = 5;
  // Indexed by level - 1, so the first entry belongs to level 1 and the order must not change.
  static constexpr std::array<int, 12> NORMAL_DISH_NEW_LEVEL_REWARD_COIN = {50,  100, 150, 200, 300,  400,
                                                                            500, 600, 700, 800, 1200, 1600};
  static constexpr float GUEST_DEMAND_INFO_OFFSET = 0.6f;
  static constexpr float COUNT_DOWN_TEXT_OFFSET = 0.8f;
  static constexpr float GUEST_OFF_SET_RATE = 1.0f;
  static constexpr int GUEST_CREAT_CHECK_INTERVAL = 3000;
  static constexpr float GUEST_MOVE_SPEED = 1.5f;
  static constexpr float WAITER_MOVE_SPEED = 3.0f;
  static constexpr float GUEST_EAT_COUNT = 1.0f;
  static constexpr int SPECIAL_GUEST_UNLOCK_LEVEL = 8;
  static constexpr int SPECIAL_GUEST_APPOINT_COUNT = 2;
  // The bounds are 5 and 8 minutes; the minimum has to stay at or below the maximum for them to
  // form a range.
  static constexpr int SPECIAL_GUEST_CREAT_MIN = 300000;
  static constexpr int SPECIAL_GUEST_CREAT_MAX = 480000;
  static constexpr int WAITER_TIPS_CHECK_INTERVAL = 60000;
  // The two-minute fallback of MYSTERIOUS_BOX_CHECK_INTERVAL(). Reading this constant directly
  // passes over the advertisement setting.
  static constexpr int DEFAULT_MYSTERIOUS_BOX_CHECK_INTERVAL = 120000;
  static constexpr float MYSTERIOUS_BOX_AWARD_CHANGE_INTERVAL = 60.0f;
  static constexpr int GUEST_FIRST_CHECK_INTERVAL = 90000;
  static constexpr int GUEST_FIRST_DIAMOND_CNT = 10;
  // The fallback of GUEST_FIRST_KEEP_TIME(), also two minutes, and likewise blind to the setting
  // when read directly.
  static constexpr int DEFAULT_GUEST_FIRST_KEEP_TIME = 120000;
  static constexpr int BOSS_BUBBLE_SHOW_LEVEL = 6;
  static constexpr int BOSS_BUBBLE_REFRESH_INTERVAL = 120000;
  static constexpr int BOSS_BUBBLE_KEEP_INTERVAL = 5;  // seconds
  static constexpr int GUEST_AUTO_SETTLE_TIME = 10000;
  static constexpr int ANGRY_WAIT_TIME = 30000;
  static constexpr int ANGRY_LEAVE_TIME = 90000;
  static constexpr int MAP_MAX_LV = 6;
  static constexpr int FIRST_SUB_SCENE_UNLOCK_LEVEL = 3;
  static constexpr int SUB_SCENE_LEFT_AD_COUNT = 1;
  static constexpr int SUB_SCENE_RIGHT_AD_COUNT = 2;
  static constexpr int DRINK_UNLOCK = 4;
  static constexpr int STOCK_MAX_CNT = 500;
  static constexpr int STOCK_EACH_CNT = 50;
  static constexpr int ORDER_A_COUNT = 10;
  static constexpr int ORDER_B_COUNT = 6;
  static constexpr int MAX_ROUND = 5;
  static constexpr int DISCOUNT_COIN = 1;
  static constexpr int INIT_COIN = 2000;
  static constexpr int INIT_DIAMOND = 0;
  // Well inside a 32-bit int: two balances at this cap add up to 1999999998, still below
  // 2147483647. A cap above 1073741823 would lose that room.
  static constexpr int MAX_COIN = 999999999;
  static constexpr int MAX_DIAMOND = 999999999;
  static constexpr int BUFF_TIPS_SHOW_TIME = 15000;
  // 30 seconds, in milliseconds like the integer times although the type is float.
  static constexpr float AUTO_HARVEST_COUNT_DOWN = 30000.0f;

  // The advertisement settings' values when they are set (above 0), else the defaults.
  static int MYSTERIOUS_BOX_CHECK_INTERVAL();
  static int GUEST_FIRST_KEEP_TIME();

  // The coins for first reaching a normal-dish level: 0 below level 5 and above 12.
  static int GetNormalDishNewLevelRewardCoinByLevel(int level);
};

// The offline earnings: three bands of time away, each counting a share as production time, and fixed bonuses.
struct OfflineEarningConfig {
  // 10 minutes, 2 hours and 4 hours, in ascending order. Each position names the same band as that
  // position in the share list below, so a band is added or removed in both.
  static constexpr std::array<std::int64_t, 3> OFFLINE_EARNING_CAL_DURATION_RANGE_LIST = {600000, 7200000, 14400000};
  // Shares of time, not percentages: at 0.09, ten minutes away count as 54 seconds of production,
  // and at 0.01 as 6 seconds.
  static constexpr std::array<float, 3> OFFLINE_EARNING_CAL_PRICE_PER_LIST = {0.09f, 0.02f, 0.01f};
  // 10 seconds, 10 minutes and 30 minutes, paired by position with the bonuses below: 500 goes
  // with the first, 1500 with the last.
  static constexpr std::array<std::int64_t, 3> OFFLINE_EARNING_ADDITION_DURATION_LIST = {10000, 600000, 1800000};
  static constexpr std::array<int, 3> OFFLINE_EARNING_ADDITION_PRICE_LIST = {500, 1000, 1500};
  static constexpr int EFFECT_BY_DIAMOND_COST = 15;
  static constexpr int EFFECT_BY_NONE_RATE = 1;
  static constexpr int EFFECT_BY_DIAMOND_RATE = 2;
  static constexpr int EFFECT_BY_WATCH_AD_RATE = 3;
};

// The free level-up offer for a newly built normal dish.
struct BuildDishFreeLevelUpConfig {
  static constexpr int CONTINUOUS_NOT_CLICK_AD_NUM = 2;
  static constexpr int CONTINUOUS_NOT_CLICK_AD_MIN_DISH_LEVEL = 5;
  static constexpr int SPLIT_DISH_LEVEL = 8;
  // The low range (5 to 6) and the high range (7 to 8) adjoin without overlapping, so moving the
  // upper bound of one calls for a look at the lower bound of the other.
  static constexpr int LOW_LEVEL_RANGE_LOW = 5;
  static constexpr int LOW_LEVEL_RANGE_HIGH = 6;
  static constexpr int HIGH_LEVEL_RANGE_LOW = 7;
  static constexpr int HIGH_LEVEL_RANGE_HIGH = 8;
  // Each bound is looked up on its own, so a setting may replace one and leave the other at its
  // default: a low of 60 set alone gives 60 to 70. A low set alone has to stay at or below 70 to
  // keep the range in order.
  static constexpr int DEFAULT_INTERVAL_NUM_RANGE_LOW = 45;
  static constexpr int DEFAULT_INTERVAL_NUM_RANGE_HIGH = 70;
  static constexpr int LEVEL_UP_BY_DIAMOND_COST = 10;

  static int INTERVAL_NUM_RANGE_LOW();
  static int INTERVAL_NUM_RANGE_HIGH();
};

// The advertisement placements.
struct AdIdConfig {
  // The value, not the constant's name, is what identifies a placement, and the two can differ:
  // DEFAULT_BANNER_AD holds "banner_ad". No two placements here share a string, and an offer's
  // advertisement and its banner have separate ids.
  static constexpr std::string_view MYSTERIOUS_BOX_AD = "mysterious_box_ad";
  static constexpr std::string_view GUEST_FIRST_AD = "guest_first_ad";
  static constexpr std::string_view OFFLINE_EARNING_AD = "offline_earning_ad";
  static constexpr std::string_view SUBSIDY_AD = "subsidy_ad";
  static constexpr std::string_view FREE_ONE_CLICK_MERGE_AD = "free_one_click_merge_ad";
  static constexpr std::string_view FREE_LEVEL_TWO_BUILD_AD = "free_level_two_build_ad";
  static constexpr std::string_view FREE_REFRESH_SHOP_ITEMS_AD = "free_refresh_shop_items_ad";
  static constexpr std::string_view DEFAULT_BANNER_AD = "banner_ad";
  static constexpr std::string_view GUEST_FIRST_BANNER = "guest_first_banner";
  static constexpr std::string_view OFFLINE_EARNING_BANNER = "offline_earning_banner";
  static constexpr std::string_view SUBSIDY_BANNER = "subsidy_banner";
  static constexpr std::string_view ONE_CLICK_MERGE_BANNER = "one_click_merge_banner";
  static constexpr std::string_view LEVEL_TWO_BUILD_BANNER = "level_two_build_banner";
  static constexpr std::string_view SHOP_WINDOW_FULL_SCREEN = "shop_window_full_screen";
  static constexpr std::string_view SHOP_WINDOW_AD = "shop_window_ad";
};

// The coin subsidy offered to a player short of coins: floor((level ^ LEVEL_POWER - 1) x MULTIPLICAND +
// LIMIT_GET_COIN) coins, for an advertisement or COST_DIAMOND_NUMBER diamonds.
struct SubsidyConfig {
  // The small exponent makes the subsidy grow slowly. Level 1 gives 1 - 1 = 0, so just the 2000
  // base; level 10 gives about 0.2589 x 16000 + 2000, floored to 6142 coins.
  static constexpr float LEVEL_POWER = 0.1f;
  static constexpr int MULTIPLICAND = 16000;
  // Added to the level part, so from level 1 up it is the least a subsidy pays, not a cap.
  static constexpr int LIMIT_GET_COIN = 2000;
  static constexpr int COST_DIAMOND_NUMBER = 15;
};

}  // namespace lk
