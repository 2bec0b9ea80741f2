/*
 * Gathers the config tables and services into one object whose member order fixes their lifetimes.
 * The members don't reach each other through this struct but through their INSTANCE pointers, so a
 * wrong order still compiles and shows only when the program runs. Put a new member after those it
 * needs while it is built or destroyed.
 */
#pragma once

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
#include "rules/services/guest_svr.h"
#include "rules/services/item_svr.h"
#include "rules/services/level_two_build_svr.h"
#include "rules/services/mall_svr.h"
#include "rules/services/material_config_mgr.h"
#include "rules/services/material_svr.h"
#include "rules/services/one_click_merge_svr.h"
#include "rules/services/prop_svr.h"
#include "rules/services/shop_config_mgr.h"
#include "rules/services/shop_svr.h"
#include "rules/services/store_scene_svr.h"
#include "rules/services/table_svr.h"
#include "rules/services/tile_svr.h"
#include "rules/services/trade_order_svr.h"

namespace lk {

// The rules of the game as the application owns them: the tables, the main service, every game service in start
// order and the item dispatcher. Members are built in this order and destroyed in reverse, so nothing outlives
// what it reads.
struct GameRules {
  // The tables come before the services because the services look rows up in them; ExploreSvr, for
  // example, needs the dish, formula and area tables as soon as it loads its data.
  DishConfigMgr dishConfigMgr;
  DrinkConfigMgr drinkConfigMgr;
  TileConfigMgr tileConfigMgr;
  DemandConfigMgr demandConfigMgr;
  StoreSceneConfigMgr storeSceneConfigMgr;
  MaterialConfigMgr materialConfigMgr;
  FormulaConfigMgr formulaConfigMgr;
  UserLevelConfigMgr userLevelConfigMgr;
  ShopConfigMgr shopConfigMgr;
  ExploreAreaConfigMgr exploreAreaConfigMgr;
  GuestConfigMgr guestConfigMgr;
  BankConfigMgr bankConfigMgr;
  MysteriousBoxConfigMgr mysteriousBoxConfigMgr;
  DishStudyConfigMgr dishStudyConfigMgr;
  AchievementConfigMgr achievementConfigMgr;
  DialogueConfigMgr dialogueConfigMgr;
  TableConfigMgr tableConfigMgr;
  BuffConfigMgr buffConfigMgr;
  PropConfigMgr propConfigMgr;
  MainConfigMgr mainConfigMgr;

  MainSvr mainSvr;
  CommonSvr commonSvr;
  TimeFilterSvr timeFilterSvr;
  UserSvr userSvr;
  TileSvr tileSvr;
  // Stands before dishSvr although Increase calls the dish service; that call checks for null
  // first.
  FormulaSvr formulaSvr;
  DishSvr dishSvr;
  DrinkSvr drinkSvr;
  MaterialSvr materialSvr;
  ShopSvr shopSvr;
  StoreSceneSvr storeSceneSvr;
  // Uses userSvr and dishSvr above for payments and unlocked dishes. It also calls two services
  // declared further down: achievementSvr, after a null check, and itemSvr, without one, so
  // rewards can be collected only once the whole struct is built.
  ExploreSvr exploreSvr;
  DishStudySvr dishStudySvr;
  BankSvr bankSvr;
  // Its destructor detaches a handler from the day change event, so the event has to outlive this
  // struct.
  GuestSvr guestSvr;
  TableSvr tableSvr;
  AdSettingSvr adSettingSvr;
  TradeOrderSvr tradeOrderSvr;
  PropSvr propSvr;
  MallSvr mallSvr;
  BuffSvr buffSvr;
  OneClickMergeSvr oneClickMergeSvr;
  LevelTwoBuildSvr levelTwoBuildSvr;
  AchievementSvr achievementSvr;
  // Built last and destroyed first, so the services above exist for as long as it does.
  ItemSvr itemSvr;
};

}  // namespace lk
