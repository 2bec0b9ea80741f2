/*
 * Keeps the level of each table, raises it, and works out from the config which gain it gives and
 * what can be upgraded next. Level-ups of the player and the conversion of older saves arrive
 * through SvrLinks. The conversion reads the scene and side rooms from StoreSceneSvr and the
 * player's level from UserSvr, so their data must be loaded by then.
 */
#include "rules/services/table_svr.h"

#include "foundation/util/log.h"
#include "rules/events/table_event_holder.h"
#include "rules/records/config/table_config_mgr.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/svr_document.h"
#include "rules/records/service/svr_links.h"
#include "rules/records/service/svr_save_path_config.h"
#include "rules/services/achievement_svr.h"
#include "rules/services/store_scene_svr.h"

namespace lk {
namespace {

constexpr int FIRST_SCENE = 1;
constexpr int LEFT_ROOM = 0;
constexpr int RIGHT_ROOM = 2;
constexpr int TABLES_WITHOUT_ROOMS = 3;
constexpr int TABLES_WITH_LEFT_ROOM = 6;

}  // namespace

TableSvr::TableSvr() : AbstractSvr(SvrKind::TABLE) {
  SvrLinks& links = SvrLinks::Get();
  // Both links capture this object and are cleared in the destructor, so no call can reach it
  // afterwards.
  links.tableLevelUp = [this](int level) { OnLevelUp(level); };
  links.tableUpgradeVersion = [this] { ToTableUpgradeVersion(); };
}

TableSvr::~TableSvr() {
  SvrLinks& links = SvrLinks::Get();
  links.tableLevelUp = nullptr;
  links.tableUpgradeVersion = nullptr;
}

void TableSvr::RealInit() {
  tableLevelMap = LoadSvrDocument<std::map<int, int>>(SvrSavePathConfig::TABLE).value_or(std::map<int, int>{});
  const int dataVersion = UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetDataVersion() : 0;
  // A data version of 0 or an empty map puts every table at level 1. A missing UserSvr counts as
  // version 0 and would discard the stored levels, so it has to be there before this runs.
  if (dataVersion <= 0 || tableLevelMap.empty()) {
    tableLevelMap.clear();
    for (int id = 1; id <= TABLE_COUNT; ++id) {
      tableLevelMap[id] = 1;
    }
  }
  maxTableId = TABLE_COUNT;
}

bool TableSvr::CollectDocuments(DocumentBatch& batch) {
  return AddSvrDocument(batch, SvrSavePathConfig::TABLE, tableLevelMap);
}

int TableSvr::GetTableLevel(int tableId) const {
  const auto it = tableLevelMap.find(tableId);
  // Level 0 means the table has no entry, so the next level to look for is 1.
  return it != tableLevelMap.end() ? it->second : 0;
}

void TableSvr::UpgradeTable(int tableId) {
  if (GetTableLevel(tableId) >= MAX_TABLE_LEVEL) {
    Log::Error("table reach max level");
    return;
  }
  // A table without an entry is created at 0 and so becomes level 1.
  const int level = ++tableLevelMap[tableId];
  MarkSave();
  TableEventHolder::ON_TABLE_UPGRADE.Raise(tableId);
  if (AchievementSvr::INSTANCE != nullptr) {
    AchievementSvr::INSTANCE->AddProcess(TaskCategoryEnum::SHOP_DECORATE,
                                         TaskConditionKeyEnum::SHOP_DECORATE_TABLE_LEVEL, tableId, level);
  }
}

float TableSvr::GetGain(int tableId) const {
  // A seat beyond the room's tables has no table row, and so no bonus.
  const TableConfigMgr* tables = TableConfigMgr::INSTANCE;
  if (tables == nullptr || tables->FindTable(tableId) == nullptr) {
    return 0.0f;
  }
  const TableLevelUnlockConfig* entry = tables->GetUnlockInfo(tableId, GetTableLevel(tableId));
  // No unlock entry for the table's present level also means no bonus.
  return entry != nullptr ? entry->gain : 0.0f;
}

void TableSvr::OnLevelUp(int level) {
  CheckHaveTableCanUnlock(level);
  MarkSave();
}

void TableSvr::CheckHaveTableCanUnlock(int level) {
  for (const TableIdUnlockConfig& table : TableConfigMgr::INSTANCE->GetTableUnlockAll()) {
    for (const TableLevelUnlockConfig& entry : table.tableUnlockList) {
      // Only an exact match counts, so an entry is announced at the level that opens it and not at
      // later ones. Entries for table level 1 are passed over. The first match ends the search, so
      // one level-up raises the event at most once.
      if (entry.tableLevel != 1 && entry.unlockLevel == level) {
        needScroll = true;
        TableEventHolder::ON_TABLE_CAN_UNLOCK_OR_UPGRADE.Raise();
        return;
      }
    }
  }
}

std::pair<float, float> TableSvr::CheckFirstCanUnlock() const {
  const int level = UserSvr::INSTANCE->GetLevel();
  for (const TableIdUnlockConfig& table : TableConfigMgr::INSTANCE->GetTableUnlockAll()) {
    for (const TableLevelUnlockConfig& entry : table.tableUnlockList) {
      if (entry.unlockLevel > level) {
        continue;
      }
      // Only the very next level qualifies: a table at level 2 matches its entry for level 3 once
      // the player has reached that entry's unlock level, and the result is the table id and 3.
      // The pair 0, 0 means nothing is available.
      if (entry.tableLevel > 0 && entry.tableLevel == GetTableLevel(table.tableId) + 1) {
        return {static_cast<float>(table.tableId), static_cast<float>(entry.tableLevel)};
      }
    }
  }
  return {0.0f, 0.0f};
}

void TableSvr::ToTableUpgradeVersion() {
  const StoreSceneSvr* scenes = StoreSceneSvr::INSTANCE;
  const int sceneId = scenes != nullptr ? scenes->GetCurStoreSceneStay() : FIRST_SCENE;
  Log::Info("dovrik => RecoveryOldVersionData sceneLevel {0}", sceneId);
  int count = TABLE_COUNT;
  if (sceneId == FIRST_SCENE && scenes != nullptr) {
    // In the first scene the rooms decide how many tables are converted: 3 with neither open, 6
    // with only the left, all with the right. The right room is asked first, so it gives all
    // tables even if the left is locked. Other scenes, or no scene service, give all as well.
    count = scenes->GetSubSceneUnLockState(RIGHT_ROOM)  ? TABLE_COUNT
            : scenes->GetSubSceneUnLockState(LEFT_ROOM) ? TABLES_WITH_LEFT_ROOM
                                                        : TABLES_WITHOUT_ROOMS;
  }
  const int playerLevel = UserSvr::INSTANCE->GetLevel();
  for (int id = 1; id <= count; ++id) {
    // The stored level is replaced by the highest the config gives for the player's level; tables
    // beyond the count keep theirs.
    tableLevelMap[id] = TableConfigMgr::INSTANCE->GetMaxTableLevel(id, playerLevel);
  }
  MarkSave();
}

}  // namespace lk
