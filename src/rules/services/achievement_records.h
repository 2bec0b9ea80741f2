#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/json/json_fields.h"
#include "rules/records/enums/task_enums.h"

namespace lk {

enum class AchievementStatusEnum { UNFINISHED = 0, FINISH = 1, RECEIVED = 2 };
enum class TaskStatusEnum { UNFINISHED = 0, FINISH = 1, RECEIVED = 2 };
enum class TaskTypeEnum { EXPERIENCE = 1, NORMAL = 2 };
// Which achievements a count covers.
enum class AchievementTypeEnum { ALL = 0, MAIN = 1, BRANCH = 2 };

// One task of a main achievement.
struct TaskData {
  int id = 0;
  int currentProgress = 0;
  TaskStatusEnum status = TaskStatusEnum::UNFINISHED;
  LK_JSON_FIELDS(TaskData, id, currentProgress, status)
};

// One main or branch achievement; only main ones hold tasks.
struct AchievementData {
  int id = 0;
  int currentProgress = 0;  // main: task rewards claimed; branch: progress towards its total
  AchievementStatusEnum status = AchievementStatusEnum::UNFINISHED;
  std::int64_t reachedTimestampMs = 0;
  std::map<int, TaskData> tasks;
  LK_JSON_FIELDS(AchievementData, id, currentProgress, status, reachedTimestampMs, tasks)
};

// What the dishes of one id have done. `levelToNumber[i]` counts the raises to level i + 1 (entry 0 counts
// purchases instead); it grows on demand.
struct DishAchievementValueData {
  int id = 0;
  int maxLevel = 0;
  std::vector<int> levelToNumber;
  int orderNumber = 0;
  int buyNumber = 0;
  int harvestNumber = 0;
  LK_JSON_FIELDS(DishAchievementValueData, id, maxLevel, levelToNumber, orderNumber, buyNumber, harvestNumber)

  void AddValueByConditionKey(TaskConditionKeyEnum key, int value);
  // Reading a level count pads the list (the stored form keeps that).
  int GetValueByConditionKey(TaskConditionKeyEnum key, int conditionValue);
  // The raises to `level` counted so far; 0 for a level never counted. Never pads.
  int GetNumberOfLevel(int level) const;
};

struct GuestAchievementValueData {
  int id = 0;
  int settleNumber = 0;
  LK_JSON_FIELDS(GuestAchievementValueData, id, settleNumber)
  void AddValueByConditionKey(TaskConditionKeyEnum key, int value);
  int GetValueByConditionKey(TaskConditionKeyEnum key) const;
};

// Kept, saved and backed up; nothing feeds it.
struct DrinkAchievementValueData {
  int id = 0;
  LK_JSON_FIELDS(DrinkAchievementValueData, id)
};

struct ExchangeAchievementValueData {
  int exchangeNumber = 0;
  LK_JSON_FIELDS(ExchangeAchievementValueData, exchangeNumber)
  void AddValueByConditionKey(TaskConditionKeyEnum key, int value);
  int GetValueByConditionKey(TaskConditionKeyEnum key) const;
};

struct ExploreAchievementValueData {
  int exploreNumber = 0;
  int getFormulaNumber = 0;
  LK_JSON_FIELDS(ExploreAchievementValueData, exploreNumber, getFormulaNumber)
  void AddValueByConditionKey(TaskConditionKeyEnum key, int value);
  int GetValueByConditionKey(TaskConditionKeyEnum key) const;
};

}  // namespace lk
