/*
 * Loads the tables of the dining room and answers look-ups and random draws on them. Each
 * manager's Init fills its rows first; where look-ups go by id or level through a map, it then
 * rebuilds that map with pointers into those rows. Look-ups therefore hand out pointers or
 * references to the managers' own rows, not copies. Drink look-ups also depend on the player's
 * level, and dialogue look-ups on the unlocked dishes.
 */
#include "rules/records/config/dining_config_mgr.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/localization/localization_mgr.h"
#include "foundation/util/random_util.h"
#include "rules/records/config/config_table_load.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/svr_links.h"

namespace lk {
namespace {

// Without a running user service the player counts as level 1, so level checks still have a value
// to compare with.
int PlayerLevel() { return UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1; }

std::string Localize(const std::string& key) { return LocalizationMgr::INSTANCE.GetLocalizationText(key); }

std::string ReplaceAll(std::string text, std::string_view from, const std::string& to) {
  std::size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    // Moves past the inserted text: a dish name that contained "{0}" would otherwise be replaced
    // again without end.
    at += to.size();
  }
  return text;
}

}  // namespace

// ---- store scenes

void StoreSceneConfigMgr::Init() {
  storeSceneConfigList.Load("config/store_scene");
  // The map points into the rows, so entries from an earlier load must go before the new ones are
  // added.
  bySceneId.clear();
  for (const StoreSceneConfig& row : storeSceneConfigList.Rows()) {
    // A scene id that is already present makes emplace report false, and loading stops with an
    // error instead of choosing one of the two rows.
    if (!bySceneId.emplace(row.sceneId, &row).second) {
      throw ConfigLoadError("config/store_scene", fmt::format("scene {} comes twice", row.sceneId));
    }
  }
}

const StoreSceneConfig* StoreSceneConfigMgr::Get(int sceneId) const {
  const auto it = bySceneId.find(sceneId);
  return it != bySceneId.end() ? it->second : nullptr;
}

void StoreSceneConfigMgr::IterateStoreSceneConfigList(
    const std::function<void(const StoreSceneConfig&)>& action) const {
  for (const StoreSceneConfig& row : storeSceneConfigList.Rows()) {
    action(row);
  }
}

// ---- tables

void TableConfigMgr::Init() {
  tableInfoList.Load("config/table_info");
  tableUnlockList.Load("config/table_unlock");
  infoByLevel.clear();
  unlockByTableId.clear();
  for (const TableLevelConfig& row : tableInfoList.Rows()) {
    // When a level comes twice the later row wins, unlike scenes, where a repeat is an error. The
    // unlock rows below follow the same rule.
    infoByLevel.insert_or_assign(row.level, &row);
  }
  for (const TableIdUnlockConfig& row : tableUnlockList.Rows()) {
    unlockByTableId.insert_or_assign(row.tableId, &row);
  }
}

const TableLevelConfig* TableConfigMgr::GetTableInfo(int tableLevel) const {
  const auto it = infoByLevel.find(tableLevel);
  return it != infoByLevel.end() ? it->second : nullptr;
}

// An unknown table id throws here instead of giving null, so GetUnlockInfo and GetMaxTableLevel
// throw for it too. Callers must pass an id that the unlock table holds.
const TableIdUnlockConfig& TableConfigMgr::Table(int tableId) const {
  const auto it = unlockByTableId.find(tableId);
  if (it == unlockByTableId.end()) {
    throw std::out_of_range(fmt::format("unknown tableId {0}", tableId));
  }
  return *it->second;
}

const TableLevelUnlockConfig* TableConfigMgr::GetUnlockInfo(int tableId, int tableLevel) const {
  const TableIdUnlockConfig& table = Table(tableId);
  // Levels count from 1 and are found by position, not by the entry's own level field. With four
  // entries, level 4 reads index 3, while 0 and 5 give null.
  if (tableLevel <= 0 || tableLevel > static_cast<int>(table.tableUnlockList.size())) {
    return nullptr;
  }
  return &table.tableUnlockList[static_cast<std::size_t>(tableLevel - 1)];
}

// Goes through the whole list and keeps the highest level reached, so the entries need no
// particular order. With table levels 1, 2 and 3 unlocking at 1, 5 and 9, a user of level 6 gets
// 2; 0 means that none is unlocked yet.
int TableConfigMgr::GetMaxTableLevel(int tableId, int userLevel) const {
  int best = 0;
  for (const TableLevelUnlockConfig& entry : Table(tableId).tableUnlockList) {
    if (entry.unlockLevel <= userLevel) {
      best = std::max(best, entry.tableLevel);
    }
  }
  return best;
}

// ---- guests

void GuestConfigMgr::Init() {
  sceneGuestList.Load("config/guest");
  specialGuestWordList.Load("config/special_guest_appoint");
  wordsById.clear();
  for (const SpecialGuestWordConfig& row : specialGuestWordList.Rows()) {
    // Here emplace leaves an existing entry alone, so the first row of a repeated id is the one
    // kept.
    wordsById.emplace(row.id, &row);
  }
}

// Guests are nested in scene groups and have no map, so this walks the groups in table order. A
// guest listed under several scenes is answered with the first of its rows.
const GuestConfig* GuestConfigMgr::Get(int id) const {
  for (const SceneGuestConfig& group : sceneGuestList.Rows()) {
    for (const GuestConfig& guest : group.guestConfigList) {
      if (guest.id == id) {
        return &guest;
      }
    }
  }
  return nullptr;
}

const SpecialGuestWordConfig* GuestConfigMgr::GetSpecialGuestWordConfig(int id) const {
  const auto it = wordsById.find(id);
  return it != wordsById.end() ? it->second : nullptr;
}

// ---- drinks

void DrinkConfigMgr::Init() { drinkConfigList.Load("config/drink"); }

const DrinkConfig* DrinkConfigMgr::Get(int id) const {
  return drinkConfigList.Last([id](const DrinkConfig& row) { return row.id == id; });
}

void DrinkConfigMgr::IterateDrinkConfigList(const std::function<void(const DrinkConfig&)>& action) const {
  for (const DrinkConfig& row : drinkConfigList.Rows()) {
    action(row);
  }
}

bool DrinkConfigMgr::CheckIsUnlock(int id) const {
  const DrinkConfig* row = Get(id);
  // An unknown drink counts as locked.
  return row != nullptr && PlayerLevel() >= row->unlockLevel;
}

std::vector<const DrinkConfig*> DrinkConfigMgr::GetUnlockDrinkConfigList(int level) const {
  // Zero or a negative level stands for the player's current level; a positive one asks about that
  // level, whatever the player has reached.
  const int atLevel = level <= 0 ? PlayerLevel() : level;
  std::vector<const DrinkConfig*> result;
  for (const DrinkConfig& row : drinkConfigList.Rows()) {
    if (row.unlockLevel <= atLevel) {
      result.push_back(&row);
    }
  }
  return result;
}

std::vector<int> DrinkConfigMgr::GetUnlockDrinkIdList(int level) const {
  std::vector<int> ids;
  for (const DrinkConfig* row : GetUnlockDrinkConfigList(level)) {
    ids.push_back(row->id);
  }
  return ids;
}

// ---- order sizes

void DemandConfigMgr::Init() {
  // Each entry is a starting level and its pairs of line count and weight. The weights of each
  // entry add up to 100, so they read as percentages: from level 3 on, one or two lines are
  // equally likely.
  demandCntConfigs = {
      {1, {{1, 100}}},
      {3, {{1, 50}, {2, 50}}},
      {6, {{1, 20}, {2, 30}, {3, 50}}},
      {13, {{1, 10}, {2, 20}, {3, 30}, {4, 40}}},
      {21, {{2, 10}, {3, 20}, {4, 30}, {5, 40}}},
      {31, {{2, 5}, {3, 15}, {4, 25}, {5, 30}, {6, 25}}},
  };
  // Highest level first, so that the first entry not above the player's level is the closest one.
  std::stable_sort(demandCntConfigs.begin(), demandCntConfigs.end(),
                   [](const DemandCntConfigs& a, const DemandCntConfigs& b) { return a.level > b.level; });
}

int DemandConfigMgr::GetDemandCnt(int level) const {
  // Level 20 skips 31 and 21 and stops at 13, which gives one to four lines. A level below 1 skips
  // every entry and ends at -1.
  for (const DemandCntConfigs& entry : demandCntConfigs) {
    if (entry.level > level) {
      continue;
    }
    std::vector<int> weights;
    for (const DemandCntConfig& config : entry.configs) {
      // Weights keep the order of the configs, so the drawn index leads straight back to its line
      // count.
      weights.push_back(config.rate);
    }
    const int index = RandomUtil::RandomIndexByWeight(weights);
    return index < 0 ? -1 : entry.configs[static_cast<std::size_t>(index)].cnt;
  }
  return -1;
}

// ---- dialogues

void DialogueConfigMgr::Init() {
  bossDialogueConfigList.Load("config/boss_dialogue");
  Log::Info("BossDialogueConfigList:{0}", JsonUtil::ToString(bossDialogueConfigList.Rows()));
  moraLanguageConfig = ConfigUtil::LoadResource<MoraLanguageConfig>("config/mora");
  Log::Info("MoraLanguageConfig:{0}", JsonUtil::ToString(moraLanguageConfig));
}

std::optional<std::vector<std::string>> DialogueConfigMgr::GetRandomDialogueConfigAtGuestId(int guestId) const {
  const std::vector<BossDialogueConfig>& rows = bossDialogueConfigList.Rows();
  // Rows store shortened guest numbers: guest id 2005 is looked for as 6.
  const int guestNumber = guestId - GUEST_NUMBER_OFFSET;
  const BossDialogueConfig* picked = nullptr;
  // The number of draws is limited to the number of rows, so a guest without a row cannot keep the
  // loop running.
  for (std::size_t attempt = 0; attempt < rows.size() && picked == nullptr; ++attempt) {
    const BossDialogueConfig& row = RandomUtil::RandomElement(rows);
    if (std::find(row.guestidList.begin(), row.guestidList.end(), guestNumber) != row.guestidList.end()) {
      picked = &row;
    }
  }
  if (picked == nullptr) {
    return std::nullopt;
  }
  std::vector<std::string> lines;
  // A row that names no dishes keeps its texts exactly as localised.
  if (picked->dishidList.empty()) {
    for (const std::string& key : picked->dialogue) {
      lines.push_back(Localize(key));
    }
    return lines;
  }
  // The dish is drawn once, before the loop, so all lines of the answer speak of the same dish.
  const std::string dishName = Localize(GetUnlockDishNameAtDishIdList(picked->dishidList));
  for (const std::string& key : picked->dialogue) {
    lines.push_back(ReplaceAll(Localize(key), "{0}", dishName));
  }
  return lines;
}

std::string DialogueConfigMgr::GetUnlockDishNameAtDishIdList(const std::vector<int>& dishIds) const {
  const auto& isDishUnlock = SvrLinks::Get().isDishUnlock;
  std::vector<std::string> names;
  for (const int id : dishIds) {
    const DishConfig* row = DishConfigMgr::INSTANCE != nullptr ? DishConfigMgr::INSTANCE->Get(id) : nullptr;
    if (row != nullptr && isDishUnlock && isDishUnlock(id)) {
      // An id listed twice is added twice and is drawn twice as often.
      names.push_back(row->name);
    }
  }
  return names.empty() ? std::string() : RandomUtil::RandomElement(names);
}

std::optional<std::string> DialogueConfigMgr::GetBusinessmanLanguageConfig(
    UserStatusEnum userStatusEnum, BusinessmanStatusEnum businessmanStatusEnum) const {
  for (const Businessman& entry : moraLanguageConfig.businessman) {
    if (entry.userStatusEnum != userStatusEnum) {
      continue;
    }
    for (const BusinessmanStatusList& status : entry.businessmanStatusList) {
      // Checking for an empty list here keeps the draw from running on nothing and lets a later
      // matching entry answer instead.
      if (status.businessmanStatusEnum == businessmanStatusEnum && !status.businessmanLanguageList.empty()) {
        return Localize(RandomUtil::RandomElement(status.businessmanLanguageList));
      }
    }
  }
  return std::nullopt;
}

std::string DialogueConfigMgr::GetUserLanguageConfig() const {
  if (moraLanguageConfig.userLanguageList.empty()) {
    return "";
  }
  return Localize(RandomUtil::RandomElement(moraLanguageConfig.userLanguageList));
}

}  // namespace lk
