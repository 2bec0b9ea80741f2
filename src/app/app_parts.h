#pragma once

#include <memory>

#include "presentation/media/audio_mgr.h"
#include "rules/backup/backup_data_recovery_svr.h"
#include "rules/online/sdk/native_storage_mgr.h"
#include "rules/online/sdk/pay_mgr.h"
#include "rules/online/sdk/sdk_mgr.h"
#include "rules/online/server/http_server_mgr.h"
#include "rules/online/server/http_util.h"
#include "rules/online/server/report_server_mgr.h"
#include "rules/records/config/buff_config_mgr.h"
#include "rules/records/config/config_version_mgr.h"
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

// The player's sound switches, as the audio manager reads and turns them.
class UserSoundSwitches : public SoundSwitchStore {
 public:
  bool GetIsBgmOn() const override { return UserSvr::INSTANCE->GetIsBgmOn(); }
  bool GetIsEffectSoundOn() const override { return UserSvr::INSTANCE->GetIsEffectSoundOn(); }
  bool SwitchBgm() override { return UserSvr::INSTANCE->SwitchBgm(); }
  bool SwitchEffectSound() override { return UserSvr::INSTANCE->SwitchEffectSound(); }
};

// The configuration versioning's view of the game server.
class ServerConfigRemote : public ConfigVersionRemote {
 public:
  ServerConfigRemote(HttpServerMgr& server, HttpUtil& http, std::string version)
      : server(server), http(http), version(std::move(version)) {}
  void GetVersionConfigList(std::function<void(VersionList)> done) override;
  void MultipleGet(const std::vector<std::string>& urls,
                   std::function<void(std::map<std::string, std::string>)> done) override;

 private:
  HttpServerMgr& server;
  HttpUtil& http;
  std::string version;
};

// Everything the application holds below the engine, built in this order and destroyed in reverse: the tables,
// the main service and every game service in start order, then the clients and the SDK's managers.
struct AppParts {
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
  ConfigVersionMgr configVersionMgr;

  MainSvr mainSvr;
  CommonSvr commonSvr;
  TimeFilterSvr timeFilterSvr;
  UserSvr userSvr;
  TileSvr tileSvr;
  FormulaSvr formulaSvr;
  DishSvr dishSvr;
  DrinkSvr drinkSvr;
  MaterialSvr materialSvr;
  ShopSvr shopSvr;
  StoreSceneSvr storeSceneSvr;
  ExploreSvr exploreSvr;
  DishStudySvr dishStudySvr;
  BankSvr bankSvr;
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
  ItemSvr itemSvr;
  BackupDataRecoverySvr backupDataRecoverySvr;

  std::shared_ptr<HttpUtil> httpUtil;
  std::unique_ptr<HttpServerMgr> httpServerMgr;
  std::unique_ptr<ServerConfigRemote> configRemote;
  std::unique_ptr<ReportServerMgr> reportServerMgr;
  NativeStorageMgr nativeStorageMgr;
  PayMgr payMgr;
  std::unique_ptr<SdkMgr> sdkMgr;
  UserSoundSwitches soundSwitches;
};

// Connects the ports of the lower layers to what the application holds; StaticState clears them again.
void WireApplication(AppParts& parts);

}  // namespace lk
