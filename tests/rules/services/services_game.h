/*
 * Builds a complete set of game services for a test and supplies the small JSON tables they run
 * on. The tables leave through a writer callback, so the caller decides where they land; the
 * shared fixture writes them under its own assets folder before it starts a game. Rows refer to
 * each other by id across tables (dish to formula, achievement to task, scene to guest), so an id
 * changed in one place has to follow in the others. The suites trace their expected coins, times
 * and levels back to these numbers, so a changed value moves their results too.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/static_state.h"
#include "foundation/clock/wall_clock.h"
#include "foundation/storage/local_storage_util.h"
#include "foundation/util/log.h"
#include "foundation/util/random_util.h"
#include "foundation/util/resource_util.h"
#include "rules/ports.h"
#include "rules/records/config/buff_config_mgr.h"
#include "rules/records/config/demand_config_mgr.h"
#include "rules/records/config/dialogue_config_mgr.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/config/drink_config_mgr.h"
#include "rules/records/config/guest_config_mgr.h"
#include "rules/records/config/main_config_mgr.h"
#include "rules/records/config/mysterious_box_config_mgr.h"
#include "rules/records/config/prop_config_mgr.h"
#include "rules/records/config/store_scene_config_mgr.h"
#include "rules/records/config/table_config_mgr.h"
#include "rules/records/config/tile_config_mgr.h"
#include "rules/records/config/user_level_config_mgr.h"
#include "rules/records/model/tile_data.h"
#include "rules/records/profile/time_filter_svr.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/common_svr.h"
#include "rules/records/service/main_svr.h"
#include "rules/services/achievement_config_mgr.h"
#include "rules/services/achievement_svr.h"
#include "rules/services/ad_setting_svr.h"
#include "rules/services/bank_config_mgr.h"
#include "rules/services/bank_svr.h"
#include "rules/services/buff_svr.h"
#include "rules/services/dish_study_svr.h"
#include "rules/services/dish_svr.h"
#include "rules/services/drink_svr.h"
#include "rules/services/explore_area_config_mgr.h"
#include "rules/services/explore_svr.h"
#include "rules/services/formula_svr.h"
#include "rules/services/game_rules.h"
#include "rules/services/guest_svr.h"
#include "rules/services/item_svr.h"
#include "rules/services/level_two_build_svr.h"
#include "rules/services/mall_svr.h"
#include "rules/services/material_config_mgr.h"
#include "rules/services/material_svr.h"
#include "rules/services/one_click_merge_svr.h"
#include "rules/services/prop_svr.h"
#include "rules/services/service_ticks.h"
#include "rules/services/shop_config_mgr.h"
#include "rules/services/shop_svr.h"
#include "rules/services/store_scene_svr.h"
#include "rules/services/table_svr.h"
#include "rules/services/tile_svr.h"
#include "rules/services/trade_order_svr.h"

namespace lk::test {

// Everything the application owns for these tests, made in its order and destroyed in reverse: the tables, the
// main service, every game service in start order, and the item dispatcher.
struct ServicesGame : GameRules {
  // The tables are initialised first because the services lay themselves out from them, such as
  // the 18 board tiles from merge_tile. Saving is switched on last, once the services have
  // finished their own Init.
  void Start() {
    mainConfigMgr.Init();
    mainSvr.Init();
    mainSvr.EnableSaveData();
  }
};

// Small tables of the tests' own, so that tuning the game never breaks them.
inline void WriteServiceTables(
    const std::function<void(const std::string& path, const std::string& json)>& WriteTable) {
  // Milliseconds for one portion, indexed by dish level minus one: a level 1 dish takes 60000 ms,
  // a level 12 dish 4000 ms. A dish repaired to level 12 therefore restarts its timer at 4000.
  const std::string times12 = "[60000,50000,40000,30000,20000,10000,9000,8000,7000,6000,5000,4000]";
  // Portions a dish holds before it is full, by the same index. At level 1 that is 5, so 40
  // minutes away at one portion a minute still end at 5.
  const std::string capacity12 = "[5,6,6,7,8,9,10,11,12,13,14,15]";
  // Dish 1 is there from level 1; dish 2 from level 3; dish 3 comes with two copies of formula 31.
  WriteTable("config/normal_dish", R"([
    {"id": 1, "type": 1, "name": "dish_1", "unlockLevel": 1, "buildCoin": 100, "productSellCoin": 10,
     "buildTime": 2000, "prodTime": )" +
                                       times12 + R"(, "capacity": )" + capacity12 + R"(, "kind": 1},
    {"id": 2, "type": 1, "name": "dish_2", "unlockLevel": 3, "buildCoin": 200, "productSellCoin": 20,
     "buildTime": 2000, "prodTime": )" +
                                       times12 + R"(, "capacity": )" + capacity12 + R"(, "kind": 1},
    {"id": 3, "type": 1, "name": "dish_3", "unlockLevel": 2, "buildCoin": 300, "productSellCoin": 30,
     "buildTime": 2000, "prodTime": )" +
                                       times12 + R"(, "capacity": )" + capacity12 + R"(, "kind": 1,
     "formulaId": 31, "formulaNumber": 2}
  ])");
  // Ten production times and capacities stand for ten levels, and nine material lists for the nine
  // steps between them. Formula 7 names dish 100 back in the formula table.
  WriteTable("config/special_dish", R"([
    {"id": 100, "type": 2, "name": "dish_100", "unlockLevel": 5, "productSellCoin": 50,
     "prodTime": [5000,5000,5000,5000,5000,5000,5000,5000,5000,5000], "capacity": [3,3,3,3,3,3,3,3,3,3],
     "kind": 2, "formulaId": 7, "formulaNumber": 1, "buildNeedMaterial": [{"id": 1, "number": 2}],
     "levelUpNeedMaterialList": [[{"id":1,"number":1}],[{"id":1,"number":1}],[{"id":1,"number":1}],
       [{"id":1,"number":1}],[{"id":1,"number":1}],[{"id":1,"number":1}],[{"id":1,"number":1}],
       [{"id":1,"number":1}],[{"id":1,"number":1}]]}
  ])");
  // Tiles 0 to 11 are open and free; 12 to 17 open for coins at levels 2 to 7.
  std::string board = "[";
  for (int id = 0; id < 18; ++id) {
    // Tile 12 gets level 2 and tile 13 level 3. At user level 1 this puts the two on different
    // sides of the line between LOCK_OPEN and LOCK_NOT_OPEN.
    const int level = id < 12 ? 1 : id - 10;
    const int coin = id < 12 ? 0 : 300;
    // One operand has to be a std::string, since two character pointers cannot be added. The comma
    // goes before each row but the first, which keeps the array valid JSON.
    board += (id ? "," : "") + std::string(R"({"id": )") + std::to_string(id) + R"(, "unlockLevel": )" +
             std::to_string(level) + R"(, "unlockCoin": )" + std::to_string(coin) + "}";
  }
  WriteTable("config/merge_tile", board + "]");
  // Six of the eight rows are on the belt from the start. Rows 6 and 7 share level 12, so they
  // join it together, once the user reaches level 10.
  WriteTable("config/conveyor_tile",
             R"([{"id":0,"unlockLevel":7,"unlockCoin":0},{"id":1,"unlockLevel":7,"unlockCoin":0},
    {"id":2,"unlockLevel":8,"unlockCoin":500},{"id":3,"unlockLevel":9,"unlockCoin":500},
    {"id":4,"unlockLevel":10,"unlockCoin":500},{"id":5,"unlockLevel":11,"unlockCoin":500},
    {"id":6,"unlockLevel":12,"unlockCoin":0},{"id":7,"unlockLevel":12,"unlockCoin":0}])");
  // Twelve levels of 100 experience each; reaching one pays 10 coins.
  std::string levels = "[";
  // Equal steps keep the sums simple: from level 1, 100 experience gives level 2, and 800 in all
  // gives level 9.
  for (int i = 0; i < 12; ++i) {
    levels += std::string(i ? "," : "") + R"({"exp":100,"coin":10,"diamond":0})";
  }
  WriteTable("config/user_level", levels + "]");
  WriteTable("config/material",
             R"([{"id":1,"costDiamond":2,"name":"material_1"},{"id":2,"costDiamond":3,"name":"material_2"}])");
  // Dishes 3 and 100 name formulas 31 and 7 in their own rows, and these rows point back at them.
  // Formula 32 points at dish 2, whose row names no formula.
  WriteTable("config/formula", R"([{"id":31,"name":"formula_31","dishId":3},{"id":7,"name":"formula_7","dishId":100},
    {"id":32,"name":"formula_32","dishId":2}])");
  // Only the three normal dishes have a study row; special dish 100 has none.
  WriteTable("config/dish_study", R"([{"dishId":1,"upNumber":[0,20,25,50],"needCoin":[100,200,300]},
    {"dishId":2,"upNumber":[0,20,25,50],"needCoin":[100,200,300]},
    {"dishId":3,"upNumber":[0,20,25,50],"needCoin":[100,200,300]}])");
  // Seven deals: deal 1 costs 100 coins, deal 2 two materials of kind 1, the others a dish portion each.
  WriteTable("config/shop_item", R"([
    {"id":1,"target":[{"type":5,"id":2,"number":1}],"need":[{"type":0,"number":100}]},
    {"id":2,"target":[{"type":1,"number":3}],"need":[{"type":5,"id":1,"number":2}]},
    {"id":3,"target":[{"type":5,"id":1,"number":1}],"need":[{"type":3,"id":1,"number":50}]},
    {"id":4,"target":[{"type":5,"id":1,"number":1}],"need":[{"type":3,"id":1,"number":51}]},
    {"id":5,"target":[{"type":5,"id":1,"number":1}],"need":[{"type":3,"id":1,"number":52}]},
    {"id":6,"target":[{"type":5,"id":1,"number":1}],"need":[{"type":3,"id":1,"number":53}]},
    {"id":7,"target":[{"type":5,"id":1,"number":1}],"need":[{"type":3,"id":1,"number":54}]}])");
  // Area 2 takes one millisecond over an hour. In the clock test, half an hour off leaves 1800001
  // ms, which a minute of running and a 40-minute pause more than cover.
  WriteTable("config/explore_area", R"([
    {"id":1,"name":"area_1","costCoin":100,"costTime":3600000,"materialIdList":[1,2],"formulaIdList":[31,7],"random":3},
    {"id":2,"name":"area_2","costCoin":100,"costTime":3600001,"materialIdList":[1],"formulaIdList":[],"random":1}])");
  // Main achievement 1 is the start; 2 needs two task rewards (chain 11 -> 12, and 21) and opens scene 2.
  WriteTable("config/main_achievement", R"([
    {"id":1,"preAchievementId":0,"nextAchievementId":2,"taskIdSquareList":[],"taskNumber":0,"unLockSceneId":1},
    {"id":2,"preAchievementId":1,"nextAchievementId":3,"taskIdSquareList":[[11,12],[21]],"taskNumber":2,
     "rewardList":[{"type":1,"number":20}],"unLockSceneId":2},
    {"id":3,"preAchievementId":2,"nextAchievementId":0,"taskIdSquareList":[[31]],"taskNumber":1,"unLockSceneId":3}])");
  // The achievementId of a task has to agree with the list in main_achievement that holds the
  // task. Tasks 11 and 12 link to each other from both ends, while 21 and 31 stand alone.
  WriteTable("config/task", R"([
    {"id":11,"nextTaskId":12,"achievementId":2,"type":2,"category":1,"condition":{"key":3,"id":1,"value":0},
     "totalProgress":5,"rewardList":[{"type":0,"number":50}]},
    {"id":12,"preTaskId":11,"achievementId":2,"type":1,"category":1,"condition":{"key":4,"id":-1,"value":0},
     "totalProgress":2,"rewardList":[{"type":0,"number":60}]},
    {"id":21,"achievementId":2,"type":2,"category":3,"condition":{"key":7,"id":0,"value":0},"totalProgress":1,
     "rewardList":[{"type":1,"number":5}]},
    {"id":31,"achievementId":3,"type":2,"category":4,"condition":{"key":8,"id":0,"value":0},"totalProgress":1,
     "rewardList":[{"type":0,"number":70}]}])");
  // The outer array holds chains and the inner one the steps of a chain, here a single chain of
  // 501 and 502. Unlike the main achievements, these rows carry their task inside them instead of
  // naming it by id.
  WriteTable("config/branch_achievement", R"([[
    {"id":501,"nextAchievementId":502,"taskType":1,"taskCategory":1,"taskCondition":{"key":4,"id":-1,"value":0},
     "taskTotalProgress":1,"rewardList":[{"type":1,"number":1}]},
    {"id":502,"preAchievementId":501,"taskType":2,"taskCategory":2,"taskCondition":{"key":6,"id":-1,"value":0},
     "taskTotalProgress":2,"rewardList":[{"type":1,"number":2}]}]])");
  std::string scenes = "[";
  // Six scenes cover the three that the main achievements open. The gain grows with the id, from 5
  // for scene 1 to 30 for scene 6, so a sum shows which scenes went into it. Sub-scene indexes
  // skip 1, so an index is not a position in the list.
  for (int id = 1; id <= 6; ++id) {
    scenes += std::string(id > 1 ? "," : "") + R"({"sceneId":)" + std::to_string(id) + R"(,"sceneName":"scene_)" +
              std::to_string(id) + R"(","unlockGuest":[2001],"appearGuest":[2000,2001],"gain":)" +
              std::to_string(id * 5) +
              R"(,"subSceneConfigList":[{"index":0,"unlockCost":500},{"index":2,"unlockCost":-1}]})";
  }
  WriteTable("config/store_scene", scenes + "]");
  std::string tables = "[";
  for (int id = 1; id <= 9; ++id) {
    tables += std::string(id > 1 ? "," : "") + R"({"tableId":)" + std::to_string(id) + R"(,"tableUnlockList":[)";
    // Each table starts one user level after the one before: table 1 opens its first level at 1,
    // table 9 at 9. Table 9 at level 6 asks for 14, more than the twelve rows of user_level.
    for (int level = 1; level <= 6; ++level) {
      // The text .5 is joined to the digits of the level, so level 3 gains 3.5. Gains here are
      // fractions, and code that reads them as whole numbers would lose the half.
      tables += std::string(level > 1 ? "," : "") + R"({"tableLevel":)" + std::to_string(level) + R"(,"unlockLevel":)" +
                std::to_string(level + id - 1) + R"(,"unlockCost":100,"gain":)" + std::to_string(level) + ".5}";
    }
    tables += "]}";
  }
  WriteTable("config/table_unlock", tables + "]");
  // One row for each of the six table levels used in table_unlock.
  WriteTable("config/table_info", R"([{"level":1},{"level":2},{"level":3},{"level":4},{"level":5},{"level":6}])");
  // Guests are grouped by position. The ids 2000 and 2001 are the ones the scenes list as
  // appearing.
  WriteTable("config/guest",
             R"([{"position":"hall","guestConfigList":[{"id":2000,"name":"guest_0"},{"id":2001,"name":"guest_1"}]}])");
  // Tables without rows are still written, as valid empty JSON, so that the file exists.
  WriteTable("config/special_guest_appoint", R"([])");
  WriteTable("config/drink", R"([{"id":13,"name":"drink_13","unlockLevel":4}])");
  // With a single award step there is nothing for a draw to choose between.
  WriteTable("config/mysterious_box", R"([{"step":1,"awardStepList":[{"awardStep":1,"awardRate":1}]}])");
  WriteTable("config/boss_dialogue", R"([])");
  WriteTable("config/mora", R"({"userLanguageList":[],"businessman":[]})");
  WriteTable("config/bank_exchange_coin", R"([{"coin":1000,"diamond":10}])");
  WriteTable("config/bank_Diamond", R"([{"id":1,"coin":5,"needPlayTime":60000}])");
  // Prop 1 lasts 1800000 ms, half an hour; prop 2 gives no validity at all. A test that needs
  // other props writes this path again before it starts the game.
  WriteTable("config/prop", R"([{"id": 1, "type": 1, "validityTimeMs": 1800000}, {"id": 2, "type": 101}])");
  WriteTable("config/language", R"({"bank_coin": {"zh_CN": "金币", "zh_TW": "金幣"}})");
  WriteTable("config/game_ad_setting", R"({})");
  WriteTable("config/mall_prop_page", R"([])");
  // The four paths listed here are all among the tables written above, each at version 1.
  WriteTable("config/version",
             R"({"config/language": 1, "config/game_ad_setting": 1, "config/prop": 1, "config/mall_prop_page": 1})");
}

}  // namespace lk::test
