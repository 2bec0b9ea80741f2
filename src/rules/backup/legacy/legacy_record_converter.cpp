/*
 * Each conversion reads one part of the decoded save and builds plain records from it, leaving the
 * save unchanged. Map entries pass through StoredOrder, which settles repeated keys, before
 * ParseId or Low32 gives an id. Where a conversion keeps an IdSet, an id met again throws; where
 * it looks up an entry's id in a table, an id without a row is logged and skipped. No state is
 * kept between calls, so the conversions can run in any order.
 */
#include "rules/backup/legacy/legacy_record_converter.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/util/log.h"
#include "rules/backup/legacy/legacy_save.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/config/store_scene_config_mgr.h"
#include "rules/services/achievement_config_mgr.h"
#include "rules/services/explore_area_config_mgr.h"
#include "rules/services/material_config_mgr.h"

namespace lk {
namespace {

constexpr std::int64_t MS_PER_SECOND = 1000;
// Keys of the side rooms in the lock map. StoreScene keeps stored entries for these two ids and
// passes over others, such as 1.
constexpr int LEFT_SUB_SCENE = 0;
constexpr int RIGHT_SUB_SCENE = 2;

// The entries of a stored map in the order they stand. A key stored twice keeps its first place and takes the
// later value, as reading it into a map would.
template <class Entry>
std::vector<const Entry*> StoredOrder(const google::protobuf::RepeatedPtrField<Entry>& entries) {
  // The pointers lead into the save's own entries, so the result is valid only while the save is
  // alive and unchanged.
  std::vector<const Entry*> ordered;
  std::unordered_map<std::string_view, std::size_t> placeOfKey;
  for (const Entry& entry : entries) {
    // For the keys a, b, a the places are a=0 and b=1. The third entry finds a already placed and
    // replaces the pointer at 0, so the result is the later a, then b.
    const auto [it, added] = placeOfKey.try_emplace(entry.key(), ordered.size());
    if (added) {
      ordered.push_back(&entry);
    } else {
      ordered[it->second] = &entry;
    }
  }
  return ordered;
}

// Ids that one map may hold only once.
class IdSet {
 public:
  explicit IdSet(std::string_view what) : what(what) {}
  // StoredOrder compares keys as text, so it cannot see that "7" and "07" name one id. Both parse
  // to 7 and the second claim throws.
  void Claim(int id) {
    if (!seen.insert(id).second) {
      throw LegacyFormatError("id:" + std::to_string(id) + " met twice in " + std::string(what));
    }
  }

 private:
  std::string_view what;
  std::set<int> seen;
};

// A number from 0 to RECEIVED is cast as it stands. A negative or larger one becomes UNFINISHED,
// so an unknown status never counts as progress made.
AchievementStatusEnum AchievementStatus(int status) {
  return status >= 0 && status <= static_cast<int>(AchievementStatusEnum::RECEIVED)
             ? static_cast<AchievementStatusEnum>(status)
             : AchievementStatusEnum::UNFINISHED;
}

// Same range rule as AchievementStatus, with the upper bound taken from the task enum.
TaskStatusEnum TaskStatus(int status) {
  return status >= 0 && status <= static_cast<int>(TaskStatusEnum::RECEIVED) ? static_cast<TaskStatusEnum>(status)
                                                                             : TaskStatusEnum::UNFINISHED;
}

// The tables the conversion checks ids against; they are loaded before any import can run.
template <class T>
const T& Table(const T* table, const char* name) {
  // A missing table says nothing about the save, so this is a logic_error; a handler for
  // LegacyFormatError does not catch it.
  if (table == nullptr) {
    throw std::logic_error(std::string("the ") + name + " table is not loaded");
  }
  return *table;
}

bool HasDishRow(int id) { return Table(DishConfigMgr::INSTANCE, "dish").Get(id) != nullptr; }

// Walks the row list until an id matches, so the cost of converting materials grows with stored
// entries times rows.
bool HasMaterialRow(int id) {
  const auto& rows = Table(MaterialConfigMgr::INSTANCE, "material").GetList();
  return std::any_of(rows.begin(), rows.end(), [id](const MaterialConfig& row) { return row.id == id; });
}

bool HasAreaRow(int id) {
  const auto& rows = Table(ExploreAreaConfigMgr::INSTANCE, "exploration area").GetExploreAreaDataList();
  return std::any_of(rows.begin(), rows.end(), [id](const ExploreAreaConfig& row) { return row.id == id; });
}

// No id is checked against a table here and no tile is refused. One stored tile gives one
// converted tile, which keeps list positions aligned in BoardTiles and BeltTiles.
LegacyTileMessage ConvertTile(const clientpackage::TileMessage& tile) {
  LegacyTileMessage converted;
  converted.type = LegacyRecordConverter::Low32(tile.type());
  converted.dishId = LegacyRecordConverter::Low32(tile.dishid());
  converted.dishLevel = LegacyRecordConverter::Low32(tile.dishlevel());
  converted.countDown = LegacyRecordConverter::Low32(tile.countdown());
  converted.nowNumber = LegacyRecordConverter::Low32(tile.nownumber());
  converted.unlock = tile.unlock();
  converted.buildTime = LegacyRecordConverter::Low32(tile.buildtime());
  return converted;
}

// Fills everything but the tasks; Achievements handles those, since main and branch achievements
// treat them differently. The reached time does not go through Low32, as a millisecond timestamp
// needs more than 32 bits.
AchievementData ConvertAchievement(const clientpackage::AchievementMessage& message) {
  AchievementData data;
  data.id = LegacyRecordConverter::Low32(message.id());
  data.status = AchievementStatus(message.status());
  data.currentProgress = LegacyRecordConverter::Low32(message.currentprogress());
  data.reachedTimestampMs = message.reachedtimestamp();
  return data;
}

}  // namespace

int LegacyRecordConverter::Low32(std::int64_t value) {
  // The unsigned casts drop the high half without an error: 4294967301 gives 5, and 4294967295
  // gives -1.
  return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

// 3000000000 becomes 2147483647 here, where Low32 would turn it into -1294967296.
int LegacyRecordConverter::Saturate32(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int LegacyRecordConverter::ParseId(const std::string& key) {
  int id = 0;
  const char* end = key.data() + key.size();
  const auto [at, error] = std::from_chars(key.data(), end, id);
  // from_chars stops at the first character it cannot use, so "12a" yields 12 with at short of
  // end, and the last test rejects it. "3000000000" is out of range and sets error. A leading
  // space or plus sign fails too, while "-3" is accepted.
  if (key.empty() || error != std::errc() || at != end) {
    throw LegacyFormatError("key:\"" + key + "\" is not an integer id");
  }
  return id;
}

std::int64_t LegacyRecordConverter::CreateTimestamp() const { return save.userAccountMessage.createtimestamp(); }

std::int64_t LegacyRecordConverter::TotalOnlineMs() const {
  // The largest number of seconds whose product still fits in 64 bits: 9223372036854775 times 1000
  // is 9223372036854775000, just below the maximum. Clamping has to come before the
  // multiplication, because signed overflow is undefined.
  constexpr std::int64_t LIMIT = std::numeric_limits<std::int64_t>::max() / MS_PER_SECOND;
  return std::clamp(save.userAccountMessage.onlinetotaltime(), -LIMIT, LIMIT) * MS_PER_SECOND;
}

UserData LegacyRecordConverter::User(const std::string& gameId) const {
  const clientpackage::UserAccountMessage& account = save.userAccountMessage;
  // Fields not assigned below, such as languageEnum and dataVersion, keep the defaults of
  // UserData.
  UserData data;
  data.gameId = gameId;
  data.level = Low32(account.level());
  data.exp = Low32(account.exp());
  data.coin = Saturate32(account.money());
  data.diamond = Saturate32(account.diamond());
  data.totalEarn = account.totalearn();
  data.channel = account.channel();
  // The save holds mute flags and the record holds on flags, hence the negation: ismute false
  // gives isBgmOn true.
  data.isBgmOn = !save.userDataMessage.ismute();
  data.isEffectSoundOn = !save.userDataMessage.soundmute();
  return data;
}

std::vector<LegacyTileMessage> LegacyRecordConverter::BoardTiles() const {
  std::vector<LegacyTileMessage> tiles;
  for (const auto& tile : save.userTileDataMessage.mergetiledata()) {
    tiles.push_back(ConvertTile(tile));
  }
  return tiles;
}

std::vector<LegacyTileMessage> LegacyRecordConverter::BeltTiles() const {
  std::vector<LegacyTileMessage> tiles;
  for (const auto& tile : save.userTileDataMessage.conveyorbelttiledata()) {
    tiles.push_back(ConvertTile(tile));
  }
  return tiles;
}

// Two separate passes: the stock comes from the user data, the unlocks and highest levels from the
// dish statistics among the achievements. Nothing ties them together, so a dish may be in stock
// without being unlocked.
LegacyDishRecords LegacyRecordConverter::Dishes() const {
  LegacyDishRecords records;
  IdSet stocked("the dish stock");
  for (const auto* entry : StoredOrder(save.userDataMessage.dishwarehousemap())) {
    const int id = ParseId(entry->key());
    // The claim comes before the row check, so an id written in two ways fails the conversion even
    // if it has no row and would have been ignored.
    stocked.Claim(id);
    if (!HasDishRow(id)) {
      Log::Warning("dish:{0} in stock has no row, ignored", id);
      continue;
    }
    DishInventoryData stock(id);
    stock.num = Low32(entry->value());
    records.inventory.push_back(stock);
  }
  IdSet unlocked("the unlocked dishes");
  for (const auto* entry : StoredOrder(save.userAchievementMessage.dishachievementvaluemap())) {
    const clientpackage::DishAchievementMessage& dish = entry->value();
    // Locked entries leave before the claim, so one of them may repeat the id of an unlocked dish
    // without an error.
    if (!dish.unlock()) {
      continue;
    }
    // The id comes from the message and not from the map key, so the key's text is not parsed in
    // this pass.
    const int id = Low32(dish.id());
    unlocked.Claim(id);
    if (!HasDishRow(id)) {
      Log::Warning("unlocked dish:{0} has no row, ignored", id);
      continue;
    }
    // The id and its level are added together, so each unlocked dish also has a highest level.
    records.unlockDishIds.push_back(id);
    records.highestLevels[id] = Low32(dish.maxlevel());
  }
  return records;
}

// Finds the restaurant through the current main achievement, whose row names the scene it opens.
// An unknown achievement or scene throws instead of being skipped, because the result needs
// exactly one scene.
std::optional<LegacyStoreScene> LegacyRecordConverter::StoreScene() const {
  // Tested before any table is touched, so a save without achievements gives no scene rather than
  // an error about its current achievement id.
  if (save.userAchievementMessage.achievementmap_size() == 0) {
    return std::nullopt;
  }
  const int achievementId = Low32(save.userAccountMessage.currentachievementid());
  const MainAchievementConfig* row =
      Table(AchievementConfigMgr::INSTANCE, "achievement").GetMainAchievementConfig(achievementId);
  if (row == nullptr) {
    throw LegacyFormatError("no main achievement row:" + std::to_string(achievementId));
  }
  if (Table(StoreSceneConfigMgr::INSTANCE, "restaurant").Get(row->unLockSceneId) == nullptr) {
    throw LegacyFormatError("main achievement:" + std::to_string(achievementId) +
                            " opens scene:" + std::to_string(row->unLockSceneId) + ", which has no row");
  }
  LegacyStoreScene scene;
  scene.storeSceneId = row->unLockSceneId;
  // Both side rooms are entered as false first, so the result holds keys 0 and 2 whatever the save
  // has. A stored "2" with true gives 0 false and 2 true.
  scene.subSceneLockState = {{LEFT_SUB_SCENE, false}, {RIGHT_SUB_SCENE, false}};
  for (const auto* entry : StoredOrder(save.userDataMessage.unlocksubscenemap())) {
    const int id = ParseId(entry->key());
    // Other ids are dropped without a warning, but their keys must still parse: a key "x" has
    // already thrown above.
    if (id == LEFT_SUB_SCENE || id == RIGHT_SUB_SCENE) {
      scene.subSceneLockState[id] = entry->value();
    }
  }
  return scene;
}

ExploreData LegacyRecordConverter::Explore() const {
  ExploreData data;
  IdSet areas("the areas");
  for (const auto* entry : StoredOrder(save.userDataMessage.areas())) {
    const clientpackage::AreaMessage& area = entry->value();
    // An area at NONE is skipped before its key is parsed, so it can cause neither an error nor a
    // warning.
    if (area.status() == clientpackage::NONE) {
      continue;
    }
    const int id = ParseId(entry->key());
    areas.Claim(id);
    if (!HasAreaRow(id)) {
      Log::Warning("area:{0} has no row, ignored", id);
      continue;
    }
    // With NONE gone, any status other than EXPLORING is taken as FINISHED.
    const auto status =
        area.status() == clientpackage::EXPLORING ? ExploreAreaStatusEnum::EXPLORING : ExploreAreaStatusEnum::FINISHED;
    data.exploreAreaDataList.emplace_back(id, status, ExploreAreaTypeEnum::NORMAL, area.starttime(), area.usehalf());
  }
  return data;
}

// The achievement table splits the stored achievements into main and branch. Main ones keep their
// tasks as a map; branch ones fold them into a single progress and status. The dish and guest
// statistics are keyed by the id inside each message.
LegacyAchievementRecords LegacyRecordConverter::Achievements() const {
  const clientpackage::UserAchievementMessage& message = save.userAchievementMessage;
  const AchievementConfigMgr& table = Table(AchievementConfigMgr::INSTANCE, "achievement");
  LegacyAchievementRecords records;
  IdSet achievements("the achievements");
  for (const auto* entry : StoredOrder(message.achievementmap())) {
    const clientpackage::AchievementMessage& stored = entry->value();
    AchievementData data = ConvertAchievement(stored);
    // One set covers main and branch achievements, so an id ends up in at most one of the two
    // maps.
    achievements.Claim(data.id);
    if (table.IsMainAchievement(data.id)) {
      IdSet tasks("the tasks of achievement " + std::to_string(data.id));
      for (const auto* taskEntry : StoredOrder(stored.finishtasks())) {
        const clientpackage::TaskMessage& task = taskEntry->value();
        const int taskId = Low32(task.id());
        tasks.Claim(taskId);
        // taskId serves as both the map key and the record's id, so the two agree.
        data.tasks[taskId] = TaskData{taskId, Low32(task.currentprogress()), TaskStatus(task.status())};
      }
      // std::move is only a cast; the assignment empties data after data.id has chosen the slot.
      records.main[data.id] = std::move(data);
      continue;
    }
    if (table.GetBranchAchievementConfig(data.id) == nullptr) {
      Log::Warning("achievement:{0} has no row, ignored", data.id);
      continue;
    }
    // A branch achievement is one task: the last stored task gives its progress and may finish it.
    for (const auto* taskEntry : StoredOrder(stored.finishtasks())) {
      const clientpackage::TaskMessage& task = taskEntry->value();
      // Tasks with progress 3 and then 5 leave 5. Without tasks, the progress read by
      // ConvertAchievement stays.
      data.currentProgress = Low32(task.currentprogress());
      // The status only moves from UNFINISHED to FINISH, so an achievement already at RECEIVED is
      // not set back.
      if (TaskStatus(task.status()) == TaskStatusEnum::FINISH && data.status == AchievementStatusEnum::UNFINISHED) {
        data.status = AchievementStatusEnum::FINISH;
      }
    }
    records.branch[data.id] = std::move(data);
  }
  IdSet dishes("the dish statistics");
  for (const auto* entry : StoredOrder(message.dishachievementvaluemap())) {
    const clientpackage::DishAchievementMessage& stored = entry->value();
    DishAchievementValueData data;
    data.id = Low32(stored.id());
    dishes.Claim(data.id);
    data.maxLevel = Low32(stored.maxlevel());
    for (const std::int64_t number : stored.leveltonumber()) {
      data.levelToNumber.push_back(Low32(number));
    }
    data.orderNumber = Low32(stored.ordernumber());
    data.buyNumber = Low32(stored.buynumber());
    // The stored gain count fills the harvest count; the names differ between the two schemas.
    data.harvestNumber = Low32(stored.gainnumber());
    records.dish[data.id] = std::move(data);
  }
  IdSet guests("the guest statistics");
  for (const auto* entry : StoredOrder(message.guestachievementvaluemap())) {
    GuestAchievementValueData data;
    data.id = Low32(entry->value().id());
    guests.Claim(data.id);
    data.settleNumber = Low32(entry->value().settlenumber());
    records.guest[data.id] = data;
  }
  // These are single messages, not maps. Reading an unset one gives protobuf's default instance,
  // so no presence check is needed.
  records.exchange.exchangeNumber = Low32(message.exchangeachiementvalue().exchangenumber());
  records.explore.exploreNumber = Low32(message.exploreachievementvalue().explorenumber());
  records.explore.getFormulaNumber = Low32(message.exploreachievementvalue().gainnewdishformulanumber());
  return records;
}

std::vector<FormulaData> LegacyRecordConverter::Formulas() const {
  std::vector<FormulaData> list;
  IdSet formulas("the formulas");
  for (const auto* entry : StoredOrder(save.userDataMessage.formulawarehousemap())) {
    const int id = ParseId(entry->key());
    formulas.Claim(id);
    // The table is asked for inside the loop, so a save without formulas converts even when it is
    // not loaded.
    if (Table(FormulaConfigMgr::INSTANCE, "recipe").Get(id) == nullptr) {
      Log::Warning("formula:{0} has no row, ignored", id);
      continue;
    }
    list.emplace_back(id, Low32(entry->value()));
  }
  return list;
}

std::vector<MaterialData> LegacyRecordConverter::Materials() const {
  std::vector<MaterialData> list;
  IdSet materials("the materials");
  for (const auto* entry : StoredOrder(save.userDataMessage.materialwarehousemap())) {
    const int id = ParseId(entry->key());
    materials.Claim(id);
    if (!HasMaterialRow(id)) {
      Log::Warning("material:{0} has no row, ignored", id);
      continue;
    }
    // The count is not checked, so a material with a stored 0 still gets a record.
    list.emplace_back(id, Low32(entry->value()));
  }
  return list;
}

std::vector<DishStudyData> LegacyRecordConverter::DishStudy() const {
  std::vector<DishStudyData> list;
  for (const auto* entry : StoredOrder(save.userDataMessage.businessskilllevelmap())) {
    const int id = ParseId(entry->key());
    // The map is keyed by business ids; only those that are also dish ids carry over.
    if (!HasDishRow(id)) {
      Log::Warning("businessId:{0} is not dishId, ignore", id);
      continue;
    }
    DishStudyData data;
    data.dishId = id;
    data.level = Low32(entry->value());
    list.push_back(data);
  }
  return list;
}

int LegacyRecordConverter::ShopUnlockNumber() const { return Low32(save.userDataMessage.shopunlocknumber()); }

}  // namespace lk
