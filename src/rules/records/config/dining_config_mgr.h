#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/config/config_table.h"
#include "rules/records/config/demand_config.h"
#include "rules/records/config/dialogue_config.h"
#include "rules/records/config/drink_config.h"
#include "rules/records/config/guest_config.h"
#include "rules/records/config/store_scene_config.h"
#include "rules/records/config/table_config.h"

namespace lk {

// The six restaurants with their side rooms, prices and guests.
class StoreSceneConfigMgr : public ConfigMgrBase, public SingleInstance<StoreSceneConfigMgr> {
 public:
  using SingleInstance<StoreSceneConfigMgr>::INSTANCE;

  StoreSceneConfigMgr() : ConfigMgrBase(ConfigMgrKind::STORE_SCENE) {}

  // A scene id that comes twice is an error of the table.
  void Init() override;
  const StoreSceneConfig* Get(int sceneId) const;
  void IterateStoreSceneConfigList(const std::function<void(const StoreSceneConfig&)>& action) const;

 private:
  ConfigTable<StoreSceneConfig> storeSceneConfigList;
  std::map<int, const StoreSceneConfig*> bySceneId;
};

// The tables of the room: how each level is shown, and each table's levels with prices and bonuses.
class TableConfigMgr : public ConfigMgrBase, public SingleInstance<TableConfigMgr> {
 public:
  using SingleInstance<TableConfigMgr>::INSTANCE;

  TableConfigMgr() : ConfigMgrBase(ConfigMgrKind::TABLE) {}

  void Init() override;
  const TableLevelConfig* GetTableInfo(int tableLevel) const;
  const std::vector<TableIdUnlockConfig>& GetTableUnlockAll() const { return tableUnlockList.Rows(); }
  // Level `tableLevel` of a table; null outside its levels. Throws std::out_of_range for an unknown table.
  const TableLevelUnlockConfig* GetUnlockInfo(int tableId, int tableLevel) const;
  // The highest level of the table that a player of `userLevel` may have; 0 when none. Throws for an unknown table.
  int GetMaxTableLevel(int tableId, int userLevel) const;

 private:
  const TableIdUnlockConfig& Table(int tableId) const;

  ConfigTable<TableLevelConfig> tableInfoList;
  ConfigTable<TableIdUnlockConfig> tableUnlockList;
  std::map<int, const TableLevelConfig*> infoByLevel;
  std::map<int, const TableIdUnlockConfig*> unlockByTableId;
};

// The guest handbook's groups and the special guests' appointment lines.
class GuestConfigMgr : public ConfigMgrBase, public SingleInstance<GuestConfigMgr> {
 public:
  using SingleInstance<GuestConfigMgr>::INSTANCE;

  GuestConfigMgr() : ConfigMgrBase(ConfigMgrKind::GUEST) {}

  void Init() override;
  const std::vector<SceneGuestConfig>& GetAllSceneGuestData() const { return sceneGuestList.Rows(); }
  // The first guest with that id, searching the groups in order.
  const GuestConfig* Get(int id) const;
  const SpecialGuestWordConfig* GetSpecialGuestWordConfig(int id) const;

 private:
  ConfigTable<SceneGuestConfig> sceneGuestList;
  ConfigTable<SpecialGuestWordConfig> specialGuestWordList;
  std::map<int, const SpecialGuestWordConfig*> wordsById;
};

// The drinks.
class DrinkConfigMgr : public ConfigMgrBase, public SingleInstance<DrinkConfigMgr> {
 public:
  using SingleInstance<DrinkConfigMgr>::INSTANCE;

  DrinkConfigMgr() : ConfigMgrBase(ConfigMgrKind::DRINK) {}

  void Init() override;
  // The last row with that id.
  const DrinkConfig* Get(int id) const;
  void IterateDrinkConfigList(const std::function<void(const DrinkConfig&)>& action) const;
  bool CheckIsUnlock(int id) const;
  // The drinks open at `level`; 0 or less means the player's level.
  std::vector<int> GetUnlockDrinkIdList(int level) const;
  std::vector<const DrinkConfig*> GetUnlockDrinkConfigList(int level) const;

 private:
  ConfigTable<DrinkConfig> drinkConfigList;
};

// How many lines a guest's order has, by player level (compiled in).
class DemandConfigMgr : public ConfigMgrBase, public SingleInstance<DemandConfigMgr> {
 public:
  using SingleInstance<DemandConfigMgr>::INSTANCE;

  DemandConfigMgr() : ConfigMgrBase(ConfigMgrKind::DEMAND) {}

  void Init() override;
  // A number of lines drawn by weight for a player of `level`; -1 when no entry applies.
  int GetDemandCnt(int level) const;
  const std::vector<DemandCntConfigs>& GetAll() const { return demandCntConfigs; }

 private:
  std::vector<DemandCntConfigs> demandCntConfigs;  // by level, highest first
};

// The owner's lines for guests and the lines of the bargaining game.
class DialogueConfigMgr : public ConfigMgrBase, public SingleInstance<DialogueConfigMgr> {
 public:
  using SingleInstance<DialogueConfigMgr>::INSTANCE;

  DialogueConfigMgr() : ConfigMgrBase(ConfigMgrKind::DIALOGUE) {}

  void Init() override;
  // The owner's lines for a guest, localised, with "{0}" replaced by the name of a dish the player has; nothing
  // when no draw found a row for the guest (the draw may miss one that exists).
  std::optional<std::vector<std::string>> GetRandomDialogueConfigAtGuestId(int guestId) const;
  // The name key of one unlocked dish of the list; "" when the player has none of them.
  std::string GetUnlockDishNameAtDishIdList(const std::vector<int>& dishIds) const;
  std::optional<std::string> GetBusinessmanLanguageConfig(UserStatusEnum userStatusEnum,
                                                          BusinessmanStatusEnum businessmanStatusEnum) const;
  std::string GetUserLanguageConfig() const;

  // The number a dialogue row uses for a guest.
  static constexpr int GUEST_NUMBER_OFFSET = 1999;

 private:
  ConfigTable<BossDialogueConfig> bossDialogueConfigList;
  MoraLanguageConfig moraLanguageConfig;
};

}  // namespace lk
