#pragma once

#include <string>
#include <vector>

#include "foundation/json/json_fields.h"
#include "rules/records/config/item_config.h"
#include "rules/services/achievement_records.h"

namespace lk {

// What a goal counts: a key, the dish, guest or table it is about (-1 for any) and a level where the key has one.
struct TaskConditionConfig {
  TaskConditionKeyEnum key = TaskConditionKeyEnum::DISH_LEVEL_TO_NUMBER;
  int id = 0;
  int value = 0;
  LK_JSON_FIELDS(TaskConditionConfig, key, id, value)

  // What one progress event adds to a NORMAL goal with this condition.
  int ReachCondition(TaskConditionKeyEnum eventKey, int eventId, int eventValue) const;
};

// A task of a main achievement's chain.
struct TaskConfig {
  int id = 0;
  int preTaskId = 0;
  int nextTaskId = 0;
  int achievementId = 0;
  std::string icon;
  std::string description;
  TaskTypeEnum type = TaskTypeEnum::NORMAL;
  TaskCategoryEnum category = TaskCategoryEnum::DISH;
  TaskConditionConfig condition;
  int totalProgress = 0;
  std::vector<ItemConfig> rewardList;
  LK_JSON_FIELDS(TaskConfig, id, preTaskId, nextTaskId, achievementId, icon, description, type, category, condition,
                 totalProgress, rewardList)

  bool HasPreTask() const { return preTaskId != 0; }
  bool HasNextTask() const { return nextTaskId != 0; }
  bool IsNormalTask() const { return type == TaskTypeEnum::NORMAL; }
  bool IsExperienceTask() const { return type == TaskTypeEnum::EXPERIENCE; }
};

// A main achievement: its task chains, how many task rewards reach it, its reward and the scene it unlocks.
struct MainAchievementConfig {
  int id = 0;
  int preAchievementId = 0;
  int nextAchievementId = 0;
  std::string title;
  std::string description;
  std::string banner;
  std::vector<std::vector<int>> taskIdSquareList;
  int taskNumber = 0;
  std::vector<ItemConfig> rewardList;
  int unLockSceneId = 0;
  LK_JSON_FIELDS(MainAchievementConfig, id, preAchievementId, nextAchievementId, title, description, banner,
                 taskIdSquareList, taskNumber, rewardList, unLockSceneId)

  bool IsDefaultAchievement() const { return preAchievementId == 0 && taskNumber == 0; }
  bool HasPreAchievement() const { return preAchievementId != 0; }
  bool HasNextAchievement() const { return nextAchievementId != 0; }
};

// One link of a branch chain: a single goal.
struct BranchAchievementConfig {
  int id = 0;
  int preAchievementId = 0;
  int nextAchievementId = 0;
  std::string title;
  std::string description;
  std::string icon;
  TaskTypeEnum taskType = TaskTypeEnum::NORMAL;
  TaskCategoryEnum taskCategory = TaskCategoryEnum::DISH;
  TaskConditionConfig taskCondition;
  int taskTotalProgress = 0;
  std::vector<ItemConfig> rewardList;
  LK_JSON_FIELDS(BranchAchievementConfig, id, preAchievementId, nextAchievementId, title, description, icon, taskType,
                 taskCategory, taskCondition, taskTotalProgress, rewardList)

  bool HasPreAchievement() const { return preAchievementId != 0; }
  bool HasNextAchievement() const { return nextAchievementId != 0; }
  bool IsNormalAchievement() const { return taskType == TaskTypeEnum::NORMAL; }
  bool IsExperienceAchievement() const { return taskType == TaskTypeEnum::EXPERIENCE; }
};

}  // namespace lk
