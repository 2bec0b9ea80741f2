/*
 * Takes one expedition at a time from its start to its collected reward. The start methods charge
 * the player and append an EXPLORING entry; the refresh countdown or an acceleration moves it to
 * FINISHED through FinishExplore, which saves and raises the event. GetExploreReward then grants
 * the items and erases the entry, which frees the slot for the next start. Progress is worked out
 * from startTime, DurationOf and the synchronised clock, so restExploreTime is only a countdown in
 * memory that InitRestExploreTime has to rebuild after a load, a start or an acceleration.
 */
#include "rules/services/explore_svr.h"

#include <algorithm>
#include <cmath>

#include "foundation/clock/time_sync_mgr.h"
#include "foundation/util/log.h"
#include "foundation/util/random_util.h"
#include "rules/events/explore_event.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/svr_document.h"
#include "rules/records/service/svr_save_path_config.h"
#include "rules/services/achievement_svr.h"
#include "rules/services/dish_svr.h"
#include "rules/services/explore_area_config_mgr.h"
#include "rules/services/item_svr.h"
#include "rules/services/material_config_mgr.h"

namespace lk {
namespace {

// These indexes match the order of the weights that FirstDrawWeights returns; changing one without
// the other would hand out the wrong kind of item.
constexpr int DISH_DRAW = 0;
constexpr int FORMULA_DRAW = 1;
constexpr int MATERIAL_DRAW = 2;
// The comparison is "greater than", so the counter has to reach 10: after ten normal expeditions
// without a formula the eleventh is sure to give one, if the area still has one to give.
constexpr int PITY_LIMIT = 9;
// Zero-based, so this is the fourth entry of prodTime.
constexpr std::size_t LEVEL_FOUR = 3;

// A finished expedition counts as current until its reward is collected, so it still blocks a new
// start.
bool IsCurrent(const ExploreAreaData& area) {
  return area.status == ExploreAreaStatusEnum::EXPLORING || area.status == ExploreAreaStatusEnum::FINISHED;
}

// Progress is skipped while there is no achievement service.
void Feed(TaskConditionKeyEnum key) {
  if (AchievementSvr::INSTANCE != nullptr) {
    AchievementSvr::INSTANCE->AddProcess(TaskCategoryEnum::EXPLORE, key, 0, 1);
  }
}

const ExploreAreaConfig* Row(int areaId) { return ExploreAreaConfigMgr::INSTANCE->GetExploreDataById(areaId); }

}  // namespace

// The order matters: entries without a row go first, because the status check and the countdown
// both need a duration. The check then finishes what ran out while the game was closed, and the
// countdown is set from what remains.
void ExploreSvr::RealInit() {
  exploreData = LoadSvrDocument<ExploreData>(SvrSavePathConfig::EXPLORE).value_or(ExploreData{});
  DropRowless();
  CheckAndUpdateAllExploreAreaDataStatus();
  InitRestExploreTime();
}

bool ExploreSvr::CollectDocuments(DocumentBatch& batch) {
  return AddSvrDocument(batch, SvrSavePathConfig::EXPLORE, exploreData);
}

// Goes through the same steps as RealInit on the data handed in, then marks it for saving, since
// it replaces what was stored.
void ExploreSvr::RecoverExploreData(ExploreData data) {
  exploreData = std::move(data);
  DropRowless();
  CheckAndUpdateAllExploreAreaDataStatus();
  InitRestExploreTime();
  MarkSave();
}

void ExploreSvr::DropRowless() {
  // An expedition to an area that left the table can never finish, and it would block every other one.
  std::erase_if(exploreData.exploreAreaDataList, [&](const ExploreAreaData& area) {
    if (ExploreAreaConfigMgr::INSTANCE->GetExploreDataById(area.id) != nullptr) {
      return false;
    }
    Log::Error("expedition to area:{0} without a row dropped", area.id);
    MarkSave();
    return true;
  });
}

// The time in milliseconds that the expedition takes in all, not what is left of it. A normal one
// uses its row, halved after an advertisement; a special one depends on the type of the dish it
// will unlock. Missing data gives 0, which makes the expedition due at once.
std::int64_t ExploreSvr::DurationOf(const ExploreAreaData& area) const {
  if (area.type == ExploreAreaTypeEnum::NORMAL) {
    const ExploreAreaConfig* row = Row(area.id);
    if (row == nullptr) {
      return 0;
    }
    return area.useHalf ? row->costTime / 2 : row->costTime;
  }
  // The dish to unlock is the first reward, so a special expedition needs its rewardList before
  // its duration is asked for.
  if (!area.rewardList || area.rewardList->empty()) {
    return 0;
  }
  const DishConfig* dish = DishConfigMgr::INSTANCE->Get(area.rewardList->front().id);
  if (dish == nullptr) {
    return 0;
  }
  return dish->type == DishTypeEnum::NORMAL ? SPECIAL_NORMAL_DISH_DURATION : SPECIAL_SPECIAL_DISH_DURATION;
}

// The pointer leads into the list and is valid only until an entry is added or erased.
ExploreAreaData* ExploreSvr::GetCurrentExploreAreaData() {
  for (ExploreAreaData& area : exploreData.exploreAreaDataList) {
    if (IsCurrent(area)) {
      return &area;
    }
  }
  return nullptr;
}

// Finds the entry in any status, and the pointer has the same short life as that of
// GetCurrentExploreAreaData.
ExploreAreaData* ExploreSvr::GetExploreAreaData(int areaId) {
  for (ExploreAreaData& area : exploreData.exploreAreaDataList) {
    if (area.id == areaId) {
      return &area;
    }
  }
  return nullptr;
}

bool ExploreSvr::CheckExploreAreaDataStatus(int areaId, ExploreAreaStatusEnum status) const {
  return std::any_of(exploreData.exploreAreaDataList.begin(), exploreData.exploreAreaDataList.end(),
                     [&](const ExploreAreaData& area) { return area.id == areaId && area.status == status; });
}

bool ExploreSvr::ExistUnfinishedExplore() const {
  return std::any_of(exploreData.exploreAreaDataList.begin(), exploreData.exploreAreaDataList.end(), IsCurrent);
}

// Changes the status alone: it neither saves nor raises the finish event, which FinishExplore
// adds. False means that the area has no entry.
bool ExploreSvr::UpdateExploreAreaDataStatus(int areaId, ExploreAreaStatusEnum status) {
  ExploreAreaData* area = GetExploreAreaData(areaId);
  if (area == nullptr) {
    return false;
  }
  area->status = status;
  return true;
}

// Sets the flag without saving, checking for the end or rebuilding the countdown; AdAccelerate
// does all of these.
bool ExploreSvr::UpdateExploreAreaDataUseAccelerate(int areaId, bool useHalf) {
  ExploreAreaData* area = GetExploreAreaData(areaId);
  if (area == nullptr) {
    return false;
  }
  area->useHalf = useHalf;
  return true;
}

// The status is set and marked for saving before the event, so listeners already see a finished
// expedition.
void ExploreSvr::FinishExplore(int areaId) {
  UpdateExploreAreaDataStatus(areaId, ExploreAreaStatusEnum::FINISHED);
  MarkSave();
  ExploreEvent::EXPLORE_FINISH.Raise(areaId);
}

void ExploreSvr::CheckAndUpdateExploreAreaDataStatus(int areaId) {
  const std::int64_t now = TimeSyncMgr::GetCurMillisecond();
  ExploreAreaData* area = GetExploreAreaData(areaId);
  if (area != nullptr && area->status == ExploreAreaStatusEnum::EXPLORING &&
      now - area->startTime >= DurationOf(*area)) {
    FinishExplore(areaId);
  }
}

// Collects the ids first and finishes them afterwards, because FinishExplore raises an event and a
// listener that changes the list would invalidate the loop over it.
void ExploreSvr::CheckAndUpdateAllExploreAreaDataStatus() {
  const std::int64_t now = TimeSyncMgr::GetCurMillisecond();
  std::vector<int> due;
  for (const ExploreAreaData& area : exploreData.exploreAreaDataList) {
    if (area.status == ExploreAreaStatusEnum::EXPLORING && now - area.startTime >= DurationOf(area)) {
      due.push_back(area.id);
    }
  }
  for (int areaId : due) {
    FinishExplore(areaId);
  }
}

// Clamped at 0, so an expedition whose time has long passed doesn't give a negative rest.
void ExploreSvr::InitRestExploreTime() {
  const ExploreAreaData* current = GetCurrentExploreAreaData();
  restExploreTime =
      current == nullptr
          ? 0
          : std::max<std::int64_t>(0, current->startTime + DurationOf(*current) - TimeSyncMgr::GetCurMillisecond());
}

// For a normal expedition this is the full costTime of the row even when useHalf is set, unlike
// DurationOf; a special one has its fixed duration. 0 means that there is no current expedition or
// no row.
std::int64_t ExploreSvr::GetCurrentExploreTotalTimeMs() const {
  const auto it =
      std::find_if(exploreData.exploreAreaDataList.begin(), exploreData.exploreAreaDataList.end(), IsCurrent);
  if (it == exploreData.exploreAreaDataList.end()) {
    return 0;
  }
  if (it->type == ExploreAreaTypeEnum::NORMAL) {
    const ExploreAreaConfig* row = Row(it->id);
    return row != nullptr ? row->costTime : 0;
  }
  return DurationOf(*it);
}

// The countdown only decides when to look; the clock comparison decides whether the expedition is
// over. If the countdown runs out a little early, nothing finishes and the check is repeated at
// the next refresh.
void ExploreSvr::OnEachRefresh(int ms) {
  restExploreTime -= ms;
  if (restExploreTime <= 0) {
    CheckAndUpdateAllExploreAreaDataStatus();
  }
}

// Returns a StartExploreResultEnum value as an int.
int ExploreSvr::StartExplore(int areaId) {
  if (ExistUnfinishedExplore()) {
    return static_cast<int>(StartExploreResultEnum::EXIST_UNFINISHED_EXPLORE);
  }
  const ExploreAreaConfig* row = Row(areaId);
  // The payment is the last condition, so an unknown area costs nothing; it returns the same code
  // as too few coins.
  if (row == nullptr || !UserSvr::INSTANCE->ReduceCoin(row->costCoin)) {
    return static_cast<int>(StartExploreResultEnum::COIN_NOT_ENOUGH);
  }
  exploreData.exploreAreaDataList.emplace_back(areaId, ExploreAreaStatusEnum::EXPLORING, ExploreAreaTypeEnum::NORMAL,
                                               TimeSyncMgr::GetCurMillisecond(), false);
  exploreData.notHappenSpecialExploreNumber += 1;
  MarkSave();
  Feed(TaskConditionKeyEnum::EXPLORE_NUMBER);
  // Needed after the entry is added, since the countdown still holds the value from before the
  // start.
  InitRestExploreTime();
  return static_cast<int>(StartExploreResultEnum::SUCCESS);
}

// Gathers the dishes of the wanted type that the area's formulas lead to and that are still
// locked, takes the diamonds, and draws one of them at once. The draw is stored in the entry, so
// it survives a restart and already fixes the duration.
int ExploreSvr::StartSpecialExplore(int areaId, DishTypeEnum dishType) {
  if (ExistUnfinishedExplore()) {
    return static_cast<int>(StartSpecialExploreResultEnum::EXIST_UNFINISHED_EXPLORE);
  }
  const ExploreAreaConfig* row = Row(areaId);
  std::vector<int> candidates;
  if (row != nullptr) {
    const auto& ofType = DishConfigMgr::INSTANCE->GetDishConfigList(dishType);
    for (int formulaId : row->formulaIdList) {
      const FormulaConfig* formula = FormulaConfigMgr::INSTANCE->Get(formulaId);
      // Formulas without a row and dishes that are already unlocked can't be a reward.
      if (formula == nullptr || DishSvr::INSTANCE->IsDishUnlock(formula->dishId)) {
        continue;
      }
      if (std::any_of(ofType.begin(), ofType.end(), [&](const DishConfig& d) { return d.id == formula->dishId; })) {
        candidates.push_back(formula->dishId);
      }
    }
  }
  // Tested before the payment, so an area with nothing left to unlock costs no diamonds.
  if (candidates.empty()) {
    Log::Error("special explore of area:{0} has no locked dish of type {1}", areaId, static_cast<int>(dishType));
    return -1;
  }
  if (!UserSvr::INSTANCE->ReduceDiamond(SPECIAL_EXPLORE_COST_DIAMOND)) {
    return static_cast<int>(StartSpecialExploreResultEnum::DIAMOND_NOT_ENOUGH);
  }
  ExploreAreaData& area = exploreData.exploreAreaDataList.emplace_back(
      areaId, ExploreAreaStatusEnum::EXPLORING, ExploreAreaTypeEnum::SPECIAL, TimeSyncMgr::GetCurMillisecond(), false);
  ItemConfig unlock;
  unlock.type = ItemTypeEnum::UNLOCK_DISH;
  unlock.id = RandomUtil::RandomElement(candidates);
  unlock.number = 0;
  // Has to be set before InitRestExploreTime below: without a reward DurationOf returns 0 and the
  // expedition would be over at once.
  area.rewardList = std::vector<ItemConfig>{unlock};
  MarkSave();
  Feed(TaskConditionKeyEnum::EXPLORE_NUMBER);
  InitRestExploreTime();
  return static_cast<int>(StartSpecialExploreResultEnum::SUCCESS);
}

int ExploreSvr::CalculateFinishExploreCostDiamond(int areaId) const {
  const auto it = std::find_if(exploreData.exploreAreaDataList.begin(), exploreData.exploreAreaDataList.end(),
                               [&](const ExploreAreaData& area) { return area.id == areaId; });
  if (it == exploreData.exploreAreaDataList.end()) {
    return 0;
  }
  const ExploreAreaConfig* row = Row(areaId);
  if (row == nullptr) {
    return 0;
  }
  const std::int64_t duration = it->useHalf ? row->costTime / 2 : row->costTime;
  const std::int64_t elapsed = TimeSyncMgr::GetCurMillisecond() - it->startTime;
  if (elapsed >= duration) {
    return 0;
  }
  return static_cast<int>(std::ceil(static_cast<double>(duration - elapsed) / ONE_MINUTE));
}

int ExploreSvr::DiamondAccelerate(int areaId) {
  ExploreAreaData* area = GetExploreAreaData(areaId);
  if (area == nullptr || area->status != ExploreAreaStatusEnum::EXPLORING) {
    return static_cast<int>(DiamondAccelerateExploreResultEnum::NOT_EXIST_EXPLORING_AREA);
  }
  if (area->type == ExploreAreaTypeEnum::SPECIAL) {
    return static_cast<int>(DiamondAccelerateExploreResultEnum::SPECIAL_EXPLORE_CAN_NOT_ACCELERATE);
  }
  // The price is worked out at the moment of payment, so it can be lower than one shown earlier.
  // It comes after the other checks, so a refused request takes nothing.
  if (!UserSvr::INSTANCE->ReduceDiamond(CalculateFinishExploreCostDiamond(areaId))) {
    return static_cast<int>(DiamondAccelerateExploreResultEnum::DIAMOND_NOT_ENOUGH);
  }
  FinishExplore(areaId);
  InitRestExploreTime();
  MarkSave();
  return static_cast<int>(DiamondAccelerateExploreResultEnum::SUCCESS);
}

// Halves the whole duration, not the rest. With a costTime of 600000 the expedition now takes
// 300000: after 100000 ms there are 200000 left, and after 350000 ms it finishes at once. A second
// use on the same expedition is refused.
int ExploreSvr::AdAccelerate(int areaId) {
  const auto it = std::find_if(
      exploreData.exploreAreaDataList.begin(), exploreData.exploreAreaDataList.end(),
      [&](const ExploreAreaData& a) { return a.id == areaId && a.status == ExploreAreaStatusEnum::EXPLORING; });
  if (it == exploreData.exploreAreaDataList.end()) {
    return static_cast<int>(AdAccelerateExploreResultEnum::NOT_EXIST_EXPLORING_AREA);
  }
  if (it->type == ExploreAreaTypeEnum::SPECIAL) {
    return static_cast<int>(AdAccelerateExploreResultEnum::SPECIAL_EXPLORE_CAN_NOT_ACCELERATE);
  }
  if (it->useHalf) {
    return static_cast<int>(AdAccelerateExploreResultEnum::ALREADY_USED);
  }
  it->useHalf = true;
  // The shorter duration may already have passed, so the end is checked here instead of waiting
  // for the countdown.
  CheckAndUpdateExploreAreaDataStatus(areaId);
  InitRestExploreTime();
  MarkSave();
  return static_cast<int>(AdAccelerateExploreResultEnum::SUCCESS);
}

// The chance of a formula grows with the number still open and with each miss, and the dish weight
// pays for part of that. The three weights add up to 100.
std::vector<int> ExploreSvr::FirstDrawWeights(int openFormulaCount, int notGetFormulaNumber) {
  // Comes before the pity rule, because with no open formula a forced formula draw would have
  // nothing to give.
  if (openFormulaCount == 0) {
    return {20, 0, 80};
  }
  if (notGetFormulaNumber > PITY_LIMIT) {
    return {0, 100, 0};
  }
  // One open formula gives 5, two give 16, three give 32, and more than three a flat 40.
  const int base =
      openFormulaCount > 3 ? 40 : std::min(80, static_cast<int>(std::floor(std::pow(openFormulaCount, 1.7) * 5)));
  // With two open formulas and five misses, formula is 16 + 10 = 26, dish is 20 - 10 = 10 and
  // material gets the remaining 64. At most nine misses get this far, so material can't fall below
  // 40.
  const int formula = std::min(100, base + 2 * notGetFormulaNumber);
  const int dish = std::max(0, 20 - 2 * notGetFormulaNumber);
  return {dish, formula, 100 - dish - formula};
}

// Draws the reward without changing any state; GetExploreReward updates the counter and grants the
// items. A formula on the first draw is the whole reward. Otherwise the area gets random draws in
// total, the first one included.
std::vector<ItemConfig> ExploreSvr::GetNormalExploreReward(int areaId) const {
  const ExploreAreaConfig* row = Row(areaId);
  if (row == nullptr) {
    return {};
  }
  const std::vector<int>& unlocked = DishSvr::INSTANCE->GetUnlockDishIdList();
  std::vector<int> openFormulas;
  for (int formulaId : row->formulaIdList) {
    const FormulaConfig* formula = FormulaConfigMgr::INSTANCE->Get(formulaId);
    // A formula stays open until its dish is unlocked, so the player may receive several copies of
    // the same one.
    if (formula != nullptr && !DishSvr::INSTANCE->IsDishUnlock(formula->dishId)) {
      openFormulas.push_back(formulaId);
    }
  }
  auto dishItem = [&]() -> std::optional<ItemConfig> {
    if (unlocked.empty()) {
      return std::nullopt;
    }
    ItemConfig item;
    item.type = ItemTypeEnum::DISH_IN_INVENTORY;
    item.id = RandomUtil::RandomElement(unlocked);
    const DishConfig* dish = DishConfigMgr::INSTANCE->Get(item.id);
    const float ability = DishSvr::INSTANCE->GetDishProduceAbility(item.id, -1);
    const float levelFour = dish != nullptr && dish->prodTime.size() > LEVEL_FOUR && dish->prodTime[LEVEL_FOUR] > 0
                                ? 1.0f / static_cast<float>(dish->prodTime[LEVEL_FOUR])
                                : 0.0f;
    // Gives one minute of production, rounded up, at the better of the player's rate and the
    // dish's fourth-level rate. With a prodTime entry of 7000 the second rate alone gives 60000 /
    // 7000 = 8.57, so at least 9. The test on prodTime above prevents a division by zero.
    item.number = static_cast<int>(std::ceil(std::max(ability, levelFour) * 60.0f * 1000.0f));
    return item;
  };
  auto formulaItem = [&] {
    ItemConfig item;
    item.type = ItemTypeEnum::FORMULA;
    item.id = RandomUtil::RandomElement(openFormulas);
    item.number = 1;
    return item;
  };
  auto materialItem = [&]() -> std::optional<ItemConfig> {
    if (row->materialIdList.empty()) {
      return std::nullopt;
    }
    ItemConfig item;
    item.type = ItemTypeEnum::MATERIAL;
    item.id = RandomUtil::RandomElement(row->materialIdList);
    item.number = 1;
    return item;
  };
  // An empty list to draw from (no unlocked dish, no material) gives nothing for that draw.
  auto draw = [&](int index) -> std::optional<ItemConfig> {
    switch (index) {
      case FORMULA_DRAW: return openFormulas.empty() ? std::nullopt : std::optional<ItemConfig>(formulaItem());
      case MATERIAL_DRAW: return materialItem();
      case DISH_DRAW: return dishItem();
      default: Log::Warning("Unknown random index: [{0}]", index); return dishItem();
    }
  };

  const int first = RandomUtil::RandomIndexByWeight(
      FirstDrawWeights(static_cast<int>(openFormulas.size()), exploreData.notGetFormulaNumber));
  std::optional<ItemConfig> firstItem = draw(first);
  std::vector<ItemConfig> reward;
  if (first != FORMULA_DRAW) {
    // With random at 3 this makes two more draws, each 60 to 40 for a dish against a material;
    // formulas can't come up here. At 1 or less there are none.
    for (int i = 0; i < row->random - 1; ++i) {
      int index = RandomUtil::RandomIndexByWeight(std::vector<int>{60, 40});
      if (index != 0 && index != 1) {
        Log::Warning("Unknown random index: [{0}]", index);
        index = 0;
      }
      // The index of this two-way draw is not one of the draw constants, so it is translated: 1
      // means material here but formula in the first draw.
      if (std::optional<ItemConfig> item = draw(index == 0 ? DISH_DRAW : MATERIAL_DRAW)) {
        ItemConfigExtensions::AddAndMergeSameItemNumber(reward, &*item);
      }
    }
  }
  if (firstItem) {
    ItemConfigExtensions::AddAndMergeSameItemNumber(reward, &*firstItem);
  }
  return reward;
}

// Only a FINISHED entry can be collected. Since the entry is erased here, a second call for the
// same expedition returns nothing and grants nothing.
std::optional<std::vector<ItemConfig>> ExploreSvr::GetExploreReward(int areaId) {
  const auto it = std::find_if(
      exploreData.exploreAreaDataList.begin(), exploreData.exploreAreaDataList.end(),
      [&](const ExploreAreaData& a) { return a.id == areaId && a.status == ExploreAreaStatusEnum::FINISHED; });
  if (it == exploreData.exploreAreaDataList.end()) {
    return std::nullopt;
  }
  const bool normal = it->type == ExploreAreaTypeEnum::NORMAL;
  std::vector<ItemConfig> reward;
  if (normal) {
    reward = GetNormalExploreReward(areaId);
  } else if (it->rewardList) {
    // Copied, because the entry that holds the list is erased below.
    reward = *it->rewardList;
  }
  bool hasFormula = false;
  if (normal) {
    hasFormula = std::any_of(reward.begin(), reward.end(),
                             [](const ItemConfig& item) { return item.type == ItemTypeEnum::FORMULA; });
    // Only normal expeditions move the pity counter. It changes after the draw, so this reward was
    // weighted with the misses before it.
    exploreData.notGetFormulaNumber = hasFormula ? 0 : exploreData.notGetFormulaNumber + 1;
  }
  std::erase_if(exploreData.exploreAreaDataList, [&](const ExploreAreaData& a) { return a.id == areaId; });
  MarkSave();
  if (hasFormula) {
    Feed(TaskConditionKeyEnum::EXPLORE_FORMULA_NUMBER);
  }
  ItemSvr::INSTANCE->IncreaseItem(reward, false);
  return reward;
}

// Expects the list that GetExploreReward returned. Formulas are removed before the grant, so the
// list afterwards holds just what was given a second time, and it may be empty.
void ExploreSvr::AdGetExtraExploreReward(std::vector<ItemConfig>* exploreRewardList) {
  if (exploreRewardList == nullptr || exploreRewardList->empty()) {
    return;
  }
  std::erase_if(*exploreRewardList, [](const ItemConfig& item) { return item.type == ItemTypeEnum::FORMULA; });
  ItemSvr::INSTANCE->IncreaseItem(*exploreRewardList, false);
}

}  // namespace lk
