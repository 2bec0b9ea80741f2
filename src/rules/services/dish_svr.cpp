/*
 * Keeps the harvested portions, the unlocked dishes and the highest level reached per dish, and
 * settles harvests, unlocks, level rewards and the free level-up offer. The inventory and the
 * unlock list stay in ascending id order, which the binary search in IsDishUnlock and the ordered
 * inserts rely on. Questions about placed dishes walk the tiles of TileSvr on each call, with
 * nothing cached here. Harvests add the study bonus, book the portions, report them to the
 * achievements and then empty the dish. The two free level-up counters are kept in CommonSvr.
 */
#include "rules/services/dish_svr.h"

#include <algorithm>

#include "foundation/util/log.h"
#include "foundation/util/random_util.h"
#include "rules/events/dish_data_event_holder.h"
#include "rules/ports.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/config/game_config.h"
#include "rules/records/model/dish_data.h"
#include "rules/records/model/record_json.h"
#include "rules/records/model/tile_data.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/common_svr.h"
#include "rules/records/service/main_svr.h"
#include "rules/records/service/svr_document.h"
#include "rules/records/service/svr_links.h"
#include "rules/records/service/svr_save_path_config.h"
#include "rules/services/achievement_svr.h"
#include "rules/services/dish_study_svr.h"
#include "rules/services/formula_svr.h"
#include "rules/services/tile_svr.h"

namespace lk {
namespace {

// A building dish has no production time; it counts as all but idle.
constexpr float BUILDING_DISH_PRODUCE_MS = 100000000.0f;

// Loaded and imported lists alike: the inventory in id order, each unlocked dish once and in order.
void Tidy(std::vector<DishInventoryData>& inventory, std::vector<int>& unlockDishIds) {
  std::stable_sort(inventory.begin(), inventory.end(),
                   [](const DishInventoryData& a, const DishInventoryData& b) { return a.dishId < b.dishId; });
  // Sorting has to come first, because std::unique drops only neighbouring repeats: 3, 1, 3
  // becomes 1, 3, 3 and then 1, 3.
  std::sort(unlockDishIds.begin(), unlockDishIds.end());
  unlockDishIds.erase(std::unique(unlockDishIds.begin(), unlockDishIds.end()), unlockDishIds.end());
}

// Without a study service a harvest pays its plain number.
int StudyBonus(int dishId, int origin) {
  return DishStudySvr::INSTANCE != nullptr ? DishStudySvr::INSTANCE->GetAppendNum(dishId, origin) : 0;
}

void FeedHarvest(int dishId, int num) {
  if (AchievementSvr::INSTANCE != nullptr) {
    AchievementSvr::INSTANCE->AddProcess(TaskCategoryEnum::DISH, TaskConditionKeyEnum::DISH_HARVEST_NUMBER, dishId,
                                         num);
  }
}

}  // namespace

// Publishes this service's functions through SvrLinks. The callbacks hold a bare pointer to this
// object, so they must not outlive it. The unlock list is handed out as a copy, so a caller can't
// disturb its order.
DishSvr::DishSvr() : AbstractSvr(SvrKind::DISH) {
  SvrLinks& links = SvrLinks::Get();
  links.harvestByDelete = [this](DishData& dish) { return HarvestByDelete(dish); };
  links.checkDishDataHighestLevel = [this](DishData& dish) { CheckDishDataHighestLevel(dish); };
  links.isDishUnlock = [this](int dishId) { return IsDishUnlock(dishId); };
  links.unlockDishIdList = [this] { return unlockDishIdList; };
  links.dishLevelUp = [this](int level) { OnLevelUp(level); };
}

// Clears each link the constructor set, since a call through one of them after this point would
// reach a destroyed object.
DishSvr::~DishSvr() {
  SvrLinks& links = SvrLinks::Get();
  links.harvestByDelete = nullptr;
  links.checkDishDataHighestLevel = nullptr;
  links.isDishUnlock = nullptr;
  links.unlockDishIdList = nullptr;
  links.dishLevelUp = nullptr;
}

void DishSvr::RealInit() {
  dishInventoryDataList = LoadSvrDocument<std::vector<DishInventoryData>>(SvrSavePathConfig::DISH_INVENTORY)
                              .value_or(std::vector<DishInventoryData>{});
  unlockDishIdList = LoadSvrDocument<std::vector<int>>(SvrSavePathConfig::UNLOCK_DISH).value_or(std::vector<int>{});
  Tidy(dishInventoryDataList, unlockDishIdList);
  dishHighestLevelMap =
      LoadSvrDocument<std::map<int, int>>(SvrSavePathConfig::DISH_HIGHEST_LEVEL).value_or(std::map<int, int>{});
  // Runs after the lists are tidied, because the checks search the unlock list and insert into it
  // by order.
  RunStartChecks();
}

void DishSvr::RunStartChecks() {
  // The level counts as 1 while there is no user service.
  CheckUnlockDishByLevel(UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1);
  CheckUnlockDishByFormula();
  // Zero is a valid count that means an offer is due, so only a negative one is replaced by a
  // fresh draw.
  if (GetFreeLevelUpRemainBuildDishNum() < 0) {
    ResetFreeLevelUpRemainBuildDishNum();
  }
}

bool DishSvr::CollectDocuments(DocumentBatch& batch) {
  // The three documents are gathered apart and appended together, so a failure in one leaves the
  // caller's batch as it was instead of holding part of this service's state.
  DocumentBatch own;
  if (!AddSvrDocument(own, SvrSavePathConfig::DISH_INVENTORY, dishInventoryDataList) ||
      !AddSvrDocument(own, SvrSavePathConfig::UNLOCK_DISH, unlockDishIdList) ||
      !AddSvrDocument(own, SvrSavePathConfig::DISH_HIGHEST_LEVEL, dishHighestLevelMap)) {
    return false;
  }
  batch.insert(batch.end(), own.begin(), own.end());
  return true;
}

void DishSvr::Recovery(std::vector<DishInventoryData> inventory, std::vector<int> unlockDishIds,
                       std::map<int, int> highestLevels) {
  dishInventoryDataList = std::move(inventory);
  unlockDishIdList = std::move(unlockDishIds);
  Tidy(dishInventoryDataList, unlockDishIdList);
  dishHighestLevelMap = std::move(highestLevels);
  RunStartChecks();
  MarkSave();
}

void DishSvr::OnLevelUp(int level) {
  CheckUnlockDishByLevel(level);
  MarkSave();
}

// Does not mark the service for saving; OnLevelUp and Recovery do that after calling it. The
// formula check below marks it on each unlock.
void DishSvr::CheckUnlockDishByLevel(int level) {
  DishConfigMgr::INSTANCE->ForEachDish([&](const DishConfig& row) {
    if (!IsDishUnlock(row.id) && row.CanUnlockByLevel(level)) {
      UnlockDish(row);
    }
  });
}

void DishSvr::CheckUnlockDishByFormula() {
  if (FormulaSvr::INSTANCE == nullptr) {
    return;
  }
  // Goes through the formulas already held, so a dish they qualify for is unlocked at the start
  // without waiting for a formula to change.
  for (const FormulaData& formula : FormulaSvr::INSTANCE->GetList()) {
    CheckUnlockDishByFormula(formula.id, formula.number);
  }
}

void DishSvr::CheckUnlockDishByFormula(int formulaId, int number) {
  DishConfigMgr::INSTANCE->ForEachDish([&](const DishConfig& row) {
    if (!IsDishUnlock(row.id) && row.CanUnlockByFormula(formulaId, number)) {
      UnlockDish(row);
      MarkSave();
    }
  });
}

void DishSvr::UnlockDishById(int dishId) {
  const DishConfig* row = DishConfigMgr::INSTANCE->Get(dishId);
  if (row == nullptr) {
    Log::Warning("unlock dish without a row:{0}", dishId);
    return;
  }
  if (!IsDishUnlock(dishId)) {
    UnlockDish(*row);
  }
  MarkSave();
}

// Callers must have checked that the dish is still locked: a second call would insert the id twice
// and count the achievement again. Saving is left to them too.
void DishSvr::UnlockDish(const DishConfig& row) {
  Log::Info("dish:{0} unlock", row.id);
  // Inserting before the first larger id keeps the order: 7 goes between 5 and 9 in 2, 5, 9. The
  // id is in the list before the achievement and the event, so a listener that asks IsDishUnlock
  // is told yes.
  unlockDishIdList.insert(std::upper_bound(unlockDishIdList.begin(), unlockDishIdList.end(), row.id), row.id);
  if (AchievementSvr::INSTANCE != nullptr) {
    AchievementSvr::INSTANCE->AddProcess(TaskCategoryEnum::DISH, TaskConditionKeyEnum::DISH_UNLOCK_NUMBER, row.id, 1);
  }
  DishDataEventHolder::ON_UNLOCK.Raise(row);
}

bool DishSvr::IsDishUnlock(int dishId) const {
  return std::binary_search(unlockDishIdList.begin(), unlockDishIdList.end(), dishId);
}

void DishSvr::ForEachDish(const std::function<void(DishData&)>& action) const {
  TileSvr::INSTANCE->ForEachTile([&](TileData& tile) {
    // Both tests are needed: the state says that the tile counts as a dish, and the pointer is
    // dereferenced right after. The action gets the placed dish itself, so its changes stay.
    if (TileStateUtil::IsDish(tile.state) && tile.dishData != nullptr) {
      action(*tile.dishData);
    }
  });
}

void DishSvr::ForEachDish(int dishId, const std::function<void(DishData&)>& action) const {
  ForEachDish([&](DishData& dish) {
    if (dish.id == dishId) {
      action(dish);
    }
  });
}

std::shared_ptr<DishData> DishSvr::ForEachDishAndFind(const std::function<bool(const DishData&)>& test) const {
  auto tile = TileSvr::INSTANCE->ForEachTileAndFind([&](const TileData& candidate) {
    return TileStateUtil::IsDish(candidate.state) && candidate.dishData != nullptr && test(*candidate.dishData);
  });
  // The caller shares ownership with the tile, so the dish stays alive even if the tile lets go of
  // it. The result is null when no dish passes the test.
  return tile != nullptr ? tile->dishData : nullptr;
}

int DishSvr::GetDishCnt(int dishId, int level) const {
  int count = 0;
  ForEachDish(dishId, [&](DishData& dish) { count += dish.level == level ? 1 : 0; });
  return count;
}

bool DishSvr::CheckExistDish(int dishId) const {
  return ForEachDishAndFind([&](const DishData& dish) { return dish.id == dishId; }) != nullptr;
}

int DishSvr::GetMaxDishLevel(int dishId) const {
  // Starts at 1, so a dish that is not placed anywhere also reports level 1.
  int maxLevel = 1;
  ForEachDish(dishId, [&](DishData& dish) { maxLevel = std::max(maxLevel, dish.level); });
  return maxLevel;
}

float DishSvr::GetDishProduceAbility(int dishId, int level) const {
  const DishConfig* row = DishConfigMgr::INSTANCE->Get(dishId);
  // A level with a positive time in the row gives the rate of one dish at that level: a time of
  // 4000 gives 1 / 4000. Any other level, such as 0 or one beyond the row, falls through to the
  // combined rate of the placed dishes: two at 5000 ms give 2 / 5000. Levels start at 1 and the
  // vector at 0, hence the minus one.
  if (level > 0 && row != nullptr && static_cast<int>(row->prodTime.size()) >= level && row->prodTime[level - 1] > 0) {
    return 1.0f / static_cast<float>(row->prodTime[level - 1]);
  }
  float sum = 0;
  ForEachDish(dishId, [&](DishData& dish) {
    const int ms = dish.CurProdMs();
    sum += 1.0f / (ms > 0 ? static_cast<float>(ms) : BUILDING_DISH_PRODUCE_MS);
  });
  return sum;
}

int DishSvr::GetDishDataTotalLevel(int dishId) const {
  int total = 0;
  ForEachDish(dishId, [&](DishData& dish) { total += dish.level; });
  return total;
}

// Even a plain count through GetInventoryCnt adds an entry for an unknown dish, placed before the
// first larger id. The reference points into the vector, so it must not be used after another
// entry has been inserted.
DishInventoryData& DishSvr::FindOrCreateEntry(int dishId) {
  for (DishInventoryData& entry : dishInventoryDataList) {
    if (entry.dishId == dishId) {
      return entry;
    }
  }
  auto at = std::find_if(dishInventoryDataList.begin(), dishInventoryDataList.end(),
                         [&](const DishInventoryData& entry) { return entry.dishId > dishId; });
  return *dishInventoryDataList.insert(at, DishInventoryData(dishId));
}

int DishSvr::GetInventoryCnt(int dishId) { return FindOrCreateEntry(dishId).num; }

void DishSvr::IncreaseInventory(int dishId, int num) {
  DishInventoryData& entry = FindOrCreateEntry(dishId);
  // The sum is made in 64 bits and held to the int limit: 2147483000 plus 1000 is stored as
  // 2147483647 instead of overflowing. The event still carries the full 1000.
  entry.num = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(entry.num) + num, INT32_MAX));
  MarkSave();
  DishDataEventHolder::ON_DISH_INVENTORY_CHANGE.Raise(dishId, num);
}

bool DishSvr::ReduceInventory(int dishId, int num) {
  DishInventoryData& entry = FindOrCreateEntry(dishId);
  // A reduction is taken whole or not at all: asking for 6 of 5 leaves 5, with no event and no
  // save mark.
  if (entry.num < num) {
    return false;
  }
  entry.num -= num;
  MarkSave();
  DishDataEventHolder::ON_DISH_INVENTORY_CHANGE.Raise(dishId, num);
  return true;
}

// Empties the placed dishes and returns one total per dish id, while the inventory change is
// raised once per dish. At a 10 percent study, two dishes of one id holding 10 and 20 yield 11 and
// 22: two events, one result entry of 33.
std::vector<DishInventoryData> DishSvr::HarvestByClick() {
  std::vector<DishInventoryData> result;
  ForEachDish([&](DishData& dish) {
    // Must come before the bonus, which is at least 1 for a studied dish and would otherwise make
    // portions out of an empty one.
    if (dish.productNum <= 0) {
      return;
    }
    dish.productNum += StudyBonus(dish.id, dish.productNum);
    auto entry =
        std::find_if(result.begin(), result.end(), [&](const DishInventoryData& e) { return e.dishId == dish.id; });
    if (entry == result.end()) {
      result.emplace_back(dish.id);
      // The append may have moved the vector's storage, so the iterator is taken anew.
      entry = result.end() - 1;
    }
    entry->num += dish.productNum;
    const int harvested = dish.productNum;
    IncreaseInventory(dish.id, harvested);
    FeedHarvest(dish.id, harvested);
    dish.ResetProductNum();
  });
  MarkSave();
  return result;
}

DishInventoryData DishSvr::HarvestByNormalDishMerge(DishData& one, DishData& another) {
  // The bonus is worked out per dish, which matters for rounding: at 10 percent, 5 and 5 gain 1
  // each, while 10 together would gain 1. The capacity of the first dish is added on top without a
  // bonus. With 10 and 20 portions and a capacity of 50 that makes 11 + 22 + 50 = 83, all booked
  // under the first dish's id.
  const int n = one.productNum + StudyBonus(one.id, one.productNum) + another.productNum +
                StudyBonus(another.id, another.productNum) + one.CurCapacity();
  if (n > 0) {
    IncreaseInventory(one.id, n);
    FeedHarvest(one.id, n);
  }
  one.ResetProductNum();
  another.ResetProductNum();
  MarkSave();
  DishInventoryData harvested(one.id);
  harvested.num = n;
  return harvested;
}

// Shared by the special level-up and the removal of a dish. The returned number includes the study
// bonus and matches what was booked, so callers must not add it to the inventory again.
DishInventoryData DishSvr::HarvestOne(DishData& dish) {
  const int n = dish.productNum + StudyBonus(dish.id, dish.productNum);
  if (n > 0) {
    IncreaseInventory(dish.id, n);
    FeedHarvest(dish.id, n);
  }
  dish.ResetProductNum();
  MarkSave();
  DishInventoryData harvested(dish.id);
  harvested.num = n;
  return harvested;
}

DishInventoryData DishSvr::HarvestBySpecialDishLevelUp(DishData& dish) { return HarvestOne(dish); }

DishInventoryData DishSvr::HarvestByDelete(DishData& dish) { return HarvestOne(dish); }

void DishSvr::CheckDishDataHighestLevel(DishData& dish) {
  Log::Info("check dish highest level:{0}", dish.ToString());
  // A dish without an entry is stored at its present level at once, so the previous level is read
  // as 0 and the first dish of its kind counts as a new highest. With 3 stored and a dish at 5,
  // the entry rises to 5 and the rest runs. The entry is updated before coins and event, so a
  // repeated check at the same level pays nothing.
  auto [at, added] = dishHighestLevelMap.try_emplace(dish.id, dish.level);
  const int previous = added ? 0 : at->second;
  if (added || previous < dish.level) {
    at->second = std::max(previous, dish.level);
    MarkSave();
  }
  if (previous >= dish.level) {
    return;
  }
  int coins = 0;
  // Other dish types are still announced, with a reward of 0.
  if (dish.config != nullptr && dish.config->type == DishTypeEnum::NORMAL) {
    coins = CalRewardCoin(dish);
    UserSvr::INSTANCE->IncreaseCoin(coins);
  }
  // Set before the event, so that listeners and the copy made below carry the amount.
  dish.rewardCoinForNewHighestLevel = coins;
  // Matched by address, not by id, to find the shared owner of this very dish. A dish that is on
  // no tile is announced as a copy, so changes a listener makes to it do not reach the original.
  std::shared_ptr<DishData> shared = ForEachDishAndFind([&](const DishData& candidate) { return &candidate == &dish; });
  DishDataEventHolder::ON_DISH_NEW_HIGHEST_LEVEL.Raise(shared != nullptr ? shared : std::make_shared<DishData>(dish));
}

int DishSvr::CalRewardCoin(const DishData& dish) const {
  const int level = dish.level;
  const int maxLevel = dish.config != nullptr ? dish.config->GetMaxLevel() : GameConfig::MAX_NORMAL_DISH_LEVEL;
  // Levels below the first paying one, or above the dish's highest, earn nothing, not even for
  // skipped levels.
  if (level < GameConfig::NORMAL_DISH_NEW_LEVEL_REWARD_LEVEL || level > maxLevel) {
    return 0;
  }
  int coins = GameConfig::GetNormalDishNewLevelRewardCoinByLevel(level);
  // Levels skipped on the way (a free level-up, a level-two build) pay too, as long as only the level-ups that led
  // here reached them. A level never counted is read as 0; reading must not pad the statistics.
  const DishAchievementValueData* counts = AchievementSvr::INSTANCE != nullptr
                                               ? &AchievementSvr::INSTANCE->GetOrCreateDishAchievementValueData(dish.id)
                                               : nullptr;
  // Walks down until a level counted more than once. If rewards start at 3 and the dish reaches 6,
  // with counts of 1 for level 5 and 2 for level 4, it pays 6 and 5 and stops at 4; level 3 is not
  // looked at. Without an achievement service there are no counts, so each level down to 3 pays.
  for (int k = level - 1; k >= GameConfig::NORMAL_DISH_NEW_LEVEL_REWARD_LEVEL; --k) {
    if (counts != nullptr && counts->GetNumberOfLevel(k) > 1) {
      break;
    }
    coins += GameConfig::GetNormalDishNewLevelRewardCoinByLevel(k);
    Log::Info("[] append normal dish level reward, level:{0}", k);
  }
  Log::Info("reward coin:{0}", coins);
  return coins;
}

int DishSvr::GetFreeLevelUpRemainBuildDishNum() const {
  return CommonSvr::INSTANCE->GetFreeLevelUpRemainBuildDishNum();
}

int DishSvr::GetContinuousNotClickFreeLevelUpAdNum() const {
  return CommonSvr::INSTANCE->GetContinuousNotClickFreeLevelUpAdNum();
}

// Counts down towards the next offer, which is due when the counter stands at exactly 0.
void DishSvr::OnBuildDish() {
  CommonSvr::INSTANCE->SetFreeLevelUpRemainBuildDishNum(GetFreeLevelUpRemainBuildDishNum() - 1);
}

void DishSvr::ResetFreeLevelUpRemainBuildDishNum() {
  const int low = BuildDishFreeLevelUpConfig::INTERVAL_NUM_RANGE_LOW();
  // An upper bound below the lower one is raised to it, so the draw gets a valid range: 5 to 3
  // becomes 5 to 5.
  const int high = std::max(low, BuildDishFreeLevelUpConfig::INTERVAL_NUM_RANGE_HIGH());
  const int num = RandomUtil::RandomInclude(low, high);
  CommonSvr::INSTANCE->SetFreeLevelUpRemainBuildDishNum(num);
  Log::Info("free level up random build dish num:{0}", num);
}

bool DishSvr::ShouldFreeLevelUp(bool reset) {
  const bool cheat = RulesPorts::cheatFreeLevelUp && RulesPorts::cheatFreeLevelUp();
  // Has effect only outside the production environment, and leaves the counter untouched.
  if (MainSvr::ENVIRONMENT != EnvironmentEnum::PROD && cheat) {
    Log::Info("environment:{0}, cheat:{1}", static_cast<int>(MainSvr::ENVIRONMENT), cheat);
    return true;
  }
  const int remain = GetFreeLevelUpRemainBuildDishNum();
  // Without reset this only looks: a counter of 0 answers yes and stays at 0. With reset a due
  // offer is used up and the next interval drawn. A counter of 3 answers no either way.
  if (remain != 0 || !reset) {
    return remain == 0;
  }
  ResetFreeLevelUpRemainBuildDishNum();
  return true;
}

int DishSvr::RandomFreeLevelUpLevel(int dishId) const {
  const int maxLevel = GetMaxDishLevel(dishId);
  const int declined = GetContinuousNotClickFreeLevelUpAdNum();
  Log::Info("maxDishLevel:{0}, continuousNotClickAdNum:{1}", maxLevel, declined);
  // After enough offers declined in a row, the level is no longer random: it is the best level the
  // player has placed, or the configured minimum if that is higher.
  if (declined >= BuildDishFreeLevelUpConfig::CONTINUOUS_NOT_CLICK_AD_NUM) {
    return std::max(maxLevel, BuildDishFreeLevelUpConfig::CONTINUOUS_NOT_CLICK_AD_MIN_DISH_LEVEL);
  }
  // A player with no such dish placed has a best level of 1 here, as GetMaxDishLevel never reports
  // less.
  if (maxLevel < BuildDishFreeLevelUpConfig::SPLIT_DISH_LEVEL) {
    return RandomUtil::RandomInclude(BuildDishFreeLevelUpConfig::LOW_LEVEL_RANGE_LOW,
                                     BuildDishFreeLevelUpConfig::LOW_LEVEL_RANGE_HIGH);
  }
  return RandomUtil::RandomInclude(BuildDishFreeLevelUpConfig::HIGH_LEVEL_RANGE_LOW,
                                   BuildDishFreeLevelUpConfig::HIGH_LEVEL_RANGE_HIGH);
}

// Ends the run of declined offers, so the count RandomFreeLevelUpLevel reads covers only those
// since the last click.
void DishSvr::ClickFreeLevelUp() { CommonSvr::INSTANCE->SetContinuousNotClickFreeLevelUpAdNum(0); }

void DishSvr::NotClickFreeLevelUpAd() {
  CommonSvr::INSTANCE->SetContinuousNotClickFreeLevelUpAdNum(GetContinuousNotClickFreeLevelUpAdNum() + 1);
}

}  // namespace lk
