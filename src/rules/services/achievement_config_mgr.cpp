/*
 * Does the arithmetic behind achievement goals and loads the tables that define them.
 * ReachCondition turns one progress event into a step for a goal, while the value-data methods
 * keep running totals per dish, per guest, for exchanges and for exploring, and read them back by
 * the same keys. New values must pass Accepts, and counters are raised through AddCapped, so a
 * total never falls or wraps round. Init fills the tables and the task index and has to run before
 * the look-ups can find a row.
 */
#include "rules/services/achievement_config_mgr.h"

#include <algorithm>
#include <cstdint>

#include "rules/records/config/config_table_load.h"

namespace lk {
namespace {

// Info-level, as the table itself asks: a value of 0 or less is no progress.
bool Accepts(const char* what, int value) {
  if (value > 0) {
    return true;
  }
  Log::Info("Add {0} achievement value=[{1}] must larger then 0.", what, value);
  return false;
}

// A counter stops at the top of its range: a stored count may already stand there.
void AddCapped(int& counter, int value) {
  // The sum is taken in 64 bits because int overflow is undefined: a counter at 2147483640 given
  // 100 ends at 2147483647.
  counter =
      static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(counter) + value, INT32_MIN, INT32_MAX));
}

}  // namespace

// The result is an increment for the goal's progress, so 0 means the event does not concern it.
// Depending on the key, the step is the event's amount or a flat 1.
int TaskConditionConfig::ReachCondition(TaskConditionKeyEnum eventKey, int eventId, int eventValue) const {
  if (eventKey != key) {
    return 0;
  }
  switch (eventKey) {
    // For a goal on dish 7 at level 3, an event for dish 7 with value 4 adds 1 and one with value
    // 2 adds 0; the level itself is never added as an amount.
    case TaskConditionKeyEnum::DISH_LEVEL_TO_NUMBER: return id == -1 || (eventId == id && eventValue >= value) ? 1 : 0;
    case TaskConditionKeyEnum::DISH_BUY_NUMBER:
    case TaskConditionKeyEnum::DISH_ORDER_NUMBER:
    case TaskConditionKeyEnum::DISH_HARVEST_NUMBER: return eventId == id || id == -1 ? eventValue : 0;
    case TaskConditionKeyEnum::GUEST_SETTLE_NUMBER: return eventId == id || id == -1 ? 1 : 0;
    // These goals have no id to match, so the event's id and amount are both ignored.
    case TaskConditionKeyEnum::EXCHANGE_NUMBER:
    case TaskConditionKeyEnum::EXPLORE_NUMBER:
    case TaskConditionKeyEnum::EXPLORE_FORMULA_NUMBER: return 1;
    // Keys without a step here, DISH_MAX_LEVEL among them, cannot advance a NORMAL goal; they
    // count only for goals recomputed from totals.
    default: return 0;
  }
}

// What `value` means depends on the key: a level for DISH_LEVEL_TO_NUMBER and DISH_MAX_LEVEL, an
// amount for buying, ordering and harvesting.
void DishAchievementValueData::AddValueByConditionKey(TaskConditionKeyEnum key, int value) {
  if (!Accepts("dish", value)) {
    return;
  }
  switch (key) {
    case TaskConditionKeyEnum::DISH_LEVEL_TO_NUMBER:
      // Level 3 on an empty list grows it to three entries and raises entry 2. Accepts has already
      // ruled out 0, which would give index -1.
      if (static_cast<int>(levelToNumber.size()) < value) {
        levelToNumber.resize(static_cast<std::size_t>(value), 0);
      }
      AddCapped(levelToNumber[static_cast<std::size_t>(value - 1)], 1);
      return;
    case TaskConditionKeyEnum::DISH_BUY_NUMBER:
      // Entry 0 must exist before it is raised. A purchase of 4 adds 4 there and 4 to buyNumber.
      if (levelToNumber.empty()) {
        levelToNumber.push_back(0);
      }
      AddCapped(levelToNumber[0], value);
      AddCapped(buyNumber, value);
      return;
    case TaskConditionKeyEnum::DISH_ORDER_NUMBER: AddCapped(orderNumber, value); return;
    case TaskConditionKeyEnum::DISH_HARVEST_NUMBER: AddCapped(harvestNumber, value); return;
    // Nothing is stored, since GetAchievementValue asks the dish service for the unlock count; the
    // case only keeps such events away from the warning below.
    case TaskConditionKeyEnum::DISH_UNLOCK_NUMBER: return;
    // A high-water mark: a lower level reported later leaves it as it is.
    case TaskConditionKeyEnum::DISH_MAX_LEVEL: maxLevel = std::max(maxLevel, value); return;
    default: Log::Warning("Unknown dish condition key."); return;
  }
}

// Not const, because asking for level 5 of a two-entry list grows it to five entries before
// returning 0. `conditionValue` matters for the two level keys only.
int DishAchievementValueData::GetValueByConditionKey(TaskConditionKeyEnum key, int conditionValue) {
  switch (key) {
    case TaskConditionKeyEnum::DISH_LEVEL_TO_NUMBER:
      if (conditionValue <= 0) {
        return 0;
      }
      if (static_cast<int>(levelToNumber.size()) < conditionValue) {
        levelToNumber.resize(static_cast<std::size_t>(conditionValue), 0);
      }
      return levelToNumber[static_cast<std::size_t>(conditionValue - 1)];
    case TaskConditionKeyEnum::DISH_BUY_NUMBER: return buyNumber;
    case TaskConditionKeyEnum::DISH_ORDER_NUMBER: return orderNumber;
    case TaskConditionKeyEnum::DISH_HARVEST_NUMBER: return harvestNumber;
    case TaskConditionKeyEnum::DISH_UNLOCK_NUMBER: return 0;
    // A yes or no rather than the level, so that summing over dishes counts the dishes that got
    // there. With maxLevel 4, asking for 3 gives 1 and asking for 5 gives 0.
    case TaskConditionKeyEnum::DISH_MAX_LEVEL: return conditionValue > 0 && maxLevel >= conditionValue ? 1 : 0;
    default: Log::Warning("Unknown dish condition key."); return 0;
  }
}

int DishAchievementValueData::GetNumberOfLevel(int level) const {
  return level >= 1 && level <= static_cast<int>(levelToNumber.size())
             ? levelToNumber[static_cast<std::size_t>(level - 1)]
             : 0;
}

void GuestAchievementValueData::AddValueByConditionKey(TaskConditionKeyEnum key, int value) {
  if (!Accepts("guest", value)) {
    return;
  }
  if (key == TaskConditionKeyEnum::GUEST_SETTLE_NUMBER) {
    AddCapped(settleNumber, value);
  } else {
    Log::Warning("Unknown guest condition key.");
  }
}

int GuestAchievementValueData::GetValueByConditionKey(TaskConditionKeyEnum key) const {
  if (key == TaskConditionKeyEnum::GUEST_SETTLE_NUMBER) {
    return settleNumber;
  }
  Log::Warning("Unknown guest condition key.");
  return 0;
}

void ExchangeAchievementValueData::AddValueByConditionKey(TaskConditionKeyEnum key, int value) {
  if (!Accepts("exchange", value)) {
    return;
  }
  if (key == TaskConditionKeyEnum::EXCHANGE_NUMBER) {
    AddCapped(exchangeNumber, value);
  } else {
    Log::Warning("Unknown exchange condition key.");
  }
}

int ExchangeAchievementValueData::GetValueByConditionKey(TaskConditionKeyEnum key) const {
  if (key == TaskConditionKeyEnum::EXCHANGE_NUMBER) {
    return exchangeNumber;
  }
  Log::Warning("Unknown exchange condition key.");
  return 0;
}

void ExploreAchievementValueData::AddValueByConditionKey(TaskConditionKeyEnum key, int value) {
  if (!Accepts("explore", value)) {
    return;
  }
  if (key == TaskConditionKeyEnum::EXPLORE_FORMULA_NUMBER) {
    AddCapped(getFormulaNumber, value);
  } else if (key == TaskConditionKeyEnum::EXPLORE_NUMBER) {
    AddCapped(exploreNumber, value);
  } else {
    Log::Warning("Unknown explore condition key.");
  }
}

int ExploreAchievementValueData::GetValueByConditionKey(TaskConditionKeyEnum key) const {
  if (key == TaskConditionKeyEnum::EXPLORE_FORMULA_NUMBER) {
    return getFormulaNumber;
  }
  if (key == TaskConditionKeyEnum::EXPLORE_NUMBER) {
    return exploreNumber;
  }
  Log::Warning("Unknown explore condition key.");
  return 0;
}

void AchievementConfigMgr::Init() {
  mainAchievementConfigList.Load("config/main_achievement");
  taskConfigList.Load("config/task");
  branchAchievementConfigSquareList.Load("config/branch_achievement");
  // The index points into the rows of taskConfigList, so entries from an earlier load must go
  // before it is refilled. For a repeated task id, try_emplace keeps the first row.
  taskConfigDict.clear();
  for (const TaskConfig& row : taskConfigList.Rows()) {
    taskConfigDict.try_emplace(row.id, &row);
  }
  Log::Info("Main AchievementList:{0}", JsonUtil::ToString(mainAchievementConfigList.Rows()));
  Log::Info("TaskList:{0}", JsonUtil::ToString(taskConfigList.Rows()));
  Log::Info("Branch AchievementList:{0}", JsonUtil::ToString(branchAchievementConfigSquareList.Rows()));
}

const MainAchievementConfig* AchievementConfigMgr::GetDefaultAchievementConfig() const {
  // Both conditions count: a row without a predecessor but with a taskNumber of 3 does not
  // qualify.
  return mainAchievementConfigList.First([](const MainAchievementConfig& row) { return row.IsDefaultAchievement(); });
}

const MainAchievementConfig* AchievementConfigMgr::GetLastAchievementConfig() const {
  return mainAchievementConfigList.First([](const MainAchievementConfig& row) { return !row.HasNextAchievement(); });
}

const MainAchievementConfig* AchievementConfigMgr::GetMainAchievementConfig(int achievementId) const {
  return mainAchievementConfigList.First([&](const MainAchievementConfig& row) { return row.id == achievementId; });
}

const TaskConfig* AchievementConfigMgr::GetTaskConfig(int taskId) const {
  const auto it = taskConfigDict.find(taskId);
  return it != taskConfigDict.end() ? it->second : nullptr;
}

const BranchAchievementConfig* AchievementConfigMgr::GetBranchAchievementConfig(int achievementId) const {
  // Ids are searched across all chains and the first match wins. The pointer refers into the
  // table, so it lasts only as long as the loaded rows.
  for (const auto& chain : branchAchievementConfigSquareList.Rows()) {
    for (const BranchAchievementConfig& link : chain) {
      if (link.id == achievementId) {
        return &link;
      }
    }
  }
  return nullptr;
}

}  // namespace lk
