/*
 * Names each stored document once, so that loading, saving, copying and resetting agree on the
 * same text. Services use single constants, the reset matches the shared prefix, and the developer
 * data set walks the full list. A key therefore has to fit all three uses: a constant, the prefix,
 * and a place in GetAllPath.
 */
#pragma once

#include <array>
#include <string_view>

namespace lk {

// The keys of the service documents in the local store, in declaration order. Four are reserved: no service
// writes them, but the developer data set copies them and the reset removes them.
struct SvrSavePathConfig {
  // MainSvr removes documents by this prefix alone, so a key that did not begin with it would
  // survive a reset.
  static constexpr std::string_view PREFIX = "Service";

  // The text is the identity of saved data. After a change to it, the existing document is no
  // longer found and the service starts from its defaults.
  static constexpr std::string_view SVR_LAYER_COMMON = "Service/svr_layer_common.json";
  // The ".json" ending is part of the store key; it is dropped only when the matching resource is
  // looked up.
  static constexpr std::string_view MERGE_TILE = "Service/merge_tile.json";
  static constexpr std::string_view CONVEYOR_TILE = "Service/conveyor_tile.json";
  static constexpr std::string_view DISH_INVENTORY = "Service/dish_inventory.json";
  static constexpr std::string_view DRINK_INVENTORY = "Service/drink_inventory.json";
  static constexpr std::string_view DISH_HIGHEST_LEVEL = "Service/dish_highest_level.json";
  static constexpr std::string_view UNLOCK_DISH = "Service/unlock_dish.json";
  static constexpr std::string_view DISH_STUDY = "Service/dish_study.json";
  static constexpr std::string_view STORE_SCENE = "Service/store_scene.json";
  // A different document from GUEST below; mixing up the two constants still compiles.
  static constexpr std::string_view ALL_GUEST = "Service/all_guest.json";
  static constexpr std::string_view TABLE = "Service/table.json";
  static constexpr std::string_view USER = "Service/user.json";
  // Key order is not start order: this is the 13th key, while TIME_FILTER is the third kind to
  // start. There are also 33 keys for 24 kinds, so neither can be worked out from the other.
  static constexpr std::string_view TIME_FILTER = "Service/time_filter.json";
  static constexpr std::string_view AUTH_TOKEN = "Service/auth_token.json";
  static constexpr std::string_view BANK = "Service/bank.json";
  static constexpr std::string_view ONE_CLICK_MERGE = "Service/one_click_merge.json";
  static constexpr std::string_view MATERIAL = "Service/material.json";
  static constexpr std::string_view FORMULA = "Service/formula.json";
  static constexpr std::string_view SHOP_ITEM = "Service/shop_item.json";
  static constexpr std::string_view EXPLORE = "Service/explore.json";
  // From here to EXPLORE_ACHIEVEMENT_VALUE, seven keys keep achievement data in separate
  // documents, so one that is missing or unreadable does not affect the loading of the rest.
  static constexpr std::string_view MAIN_ACHIEVEMENT = "Service/main_achievement.json";
  static constexpr std::string_view BRANCH_ACHIEVEMENT = "Service/branch_achievement.json";
  static constexpr std::string_view DISH_ACHIEVEMENT_VALUE = "Service/dish_achievement_value.json";
  static constexpr std::string_view GUEST_ACHIEVEMENT_VALUE = "Service/guest_achievement_value.json";
  static constexpr std::string_view DRINK_ACHIEVEMENT_VALUE = "Service/drink_achievement_value.json";
  static constexpr std::string_view EXCHANGE_ACHIEVEMENT_VALUE = "Service/exchange_achievement_value.json";
  static constexpr std::string_view EXPLORE_ACHIEVEMENT_VALUE = "Service/explore_achievement_value.json";
  static constexpr std::string_view PROP = "Service/prop.json";
  static constexpr std::string_view MALL = "Service/mall.json";
  static constexpr std::string_view TRADE_ORDER = "Service/trade_order.json";
  static constexpr std::string_view BUFF = "Service/buff.json";
  static constexpr std::string_view GUEST = "Service/guest.json";
  static constexpr std::string_view PUSH = "Service/push.json";

  // All 33 keys, in the order above.
  static constexpr std::array<std::string_view, 33> GetAllPath() {
    // A new key needs a line here and a larger array size. With the line but not the size, the
    // code does not compile; with the size but not the line, the last entry is an empty key. The
    // views point at string literals, so the returned array stays valid for the whole run.
    return {SVR_LAYER_COMMON,
            MERGE_TILE,
            CONVEYOR_TILE,
            DISH_INVENTORY,
            DRINK_INVENTORY,
            DISH_HIGHEST_LEVEL,
            UNLOCK_DISH,
            DISH_STUDY,
            STORE_SCENE,
            ALL_GUEST,
            TABLE,
            USER,
            TIME_FILTER,
            AUTH_TOKEN,
            BANK,
            ONE_CLICK_MERGE,
            MATERIAL,
            FORMULA,
            SHOP_ITEM,
            EXPLORE,
            MAIN_ACHIEVEMENT,
            BRANCH_ACHIEVEMENT,
            DISH_ACHIEVEMENT_VALUE,
            GUEST_ACHIEVEMENT_VALUE,
            DRINK_ACHIEVEMENT_VALUE,
            EXCHANGE_ACHIEVEMENT_VALUE,
            EXPLORE_ACHIEVEMENT_VALUE,
            PROP,
            MALL,
            TRADE_ORDER,
            BUFF,
            GUEST,
            PUSH};
  }
};

}  // namespace lk
