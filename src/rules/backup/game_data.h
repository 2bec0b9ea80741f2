#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/json_fields.h"
#include "rules/records/model/buff_data.h"
#include "rules/records/model/dining_data.h"
#include "rules/records/model/dish_inventory_data.h"
#include "rules/records/model/prop_data.h"
#include "rules/records/model/tile_data.h"
#include "rules/records/profile/time_filter_data.h"
#include "rules/records/profile/user_data.h"
#include "rules/records/service/svr_layer_common_data.h"
#include "rules/services/achievement_records.h"
#include "rules/services/bank_records.h"
#include "rules/services/boost_records.h"
#include "rules/services/explore_records.h"
#include "rules/services/material_records.h"
#include "rules/services/shop_records.h"
#include "rules/services/trade_order_records.h"

namespace ProtoPackage {
class GameDataMessage;
}

namespace lk {

// A backup snapshot in the game's own records: one part for each service document it carries, named like the
// fields of the snapshot message. A record part that the snapshot leaves out is empty; list and map parts are
// never missing, only empty. The restore writes each part as the JSON document of its service.
struct GameData {
  std::optional<SvrLayerCommonData> svrLayerCommonData;
  std::vector<std::shared_ptr<MergeTileData>> mergeTileDataList;
  std::vector<std::shared_ptr<ConveyorTileData>> conveyorTileDataList;
  std::vector<DishInventoryData> dishInventoryDataList;
  std::vector<DrinkInventoryData> drinkInventoryDataList;
  std::map<int, int> dishHighestLevelMap;
  std::vector<int> unlockDishIdList;
  std::vector<DishStudyData> dishStudyDataList;
  std::optional<StoreSceneData> storeSceneData;
  std::optional<GuestTotalData> guestTotalData;
  std::map<int, int> tableLevelMap;
  std::optional<UserData> userData;
  std::optional<TimeFilterData> timeFilterData;
  std::optional<std::string> authToken;  // never carried
  std::vector<BankData> bankDataList;
  std::optional<OneClickMergeData> oneClickMergeData;
  std::vector<MaterialData> materialDataList;
  std::vector<FormulaData> formulaDataList;
  std::vector<ShopItemData> shopItemDataList;
  std::optional<ExploreData> exploreData;
  std::map<int, AchievementData> mainAchievementDataMap;
  std::map<int, AchievementData> branchAchievementDataMap;
  std::map<int, DishAchievementValueData> dishAchievementDataMap;
  std::map<int, GuestAchievementValueData> guestAchievementDataMap;
  std::map<int, DrinkAchievementValueData> drinkAchievementDataMap;
  std::optional<ExchangeAchievementValueData> exchangeAchievementData;
  std::optional<ExploreAchievementValueData> exploreAchievementData;
  std::vector<TradeOrderData> tradeOrderDataList;
  std::optional<PropTotalData> propTotalData;
  std::optional<BuffTotalData> buffTotalData;
  LK_JSON_FIELDS(GameData, svrLayerCommonData, mergeTileDataList, conveyorTileDataList, dishInventoryDataList,
                 drinkInventoryDataList, dishHighestLevelMap, unlockDishIdList, dishStudyDataList, storeSceneData,
                 guestTotalData, tableLevelMap, userData, timeFilterData, authToken, bankDataList, oneClickMergeData,
                 materialDataList, formulaDataList, shopItemDataList, exploreData, mainAchievementDataMap,
                 branchAchievementDataMap, dishAchievementDataMap, guestAchievementDataMap, drinkAchievementDataMap,
                 exchangeAchievementData, exploreAchievementData, tradeOrderDataList, propTotalData, buffTotalData)

  // The records of a parsed snapshot, field by field. Fields the records keep but the snapshot does not (table
  // rows, covered tiles, the level-two build target, the special guest's seat time) keep their constructor's
  // values. Throws std::runtime_error when two boosts share a type.
  static GameData ConvertFrom(const ProtoPackage::GameDataMessage& message);
};

}  // namespace lk
