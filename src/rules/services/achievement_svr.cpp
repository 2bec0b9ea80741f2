/*
 * Tracks the player's achievement progress from loaded documents to claimed rewards. AddProcess,
 * reached through SvrLinks, raises the running totals first, then moves the current goals and
 * finishes those that reach their total. The Receive methods turn a finished goal into a claimed
 * one, grant its reward and pick the next goals. The executing lists hold raw pointers into the
 * two achievement maps: std::map keeps its nodes in place on insertion, but replacing a map
 * requires AfterLoad. The config manager must be initialised before RealInit.
 */
#include "rules/services/achievement_svr.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "foundation/clock/time_sync_mgr.h"
#include "foundation/util/log.h"
#include "rules/events/achievement_event.h"
#include "rules/ports.h"
#include "rules/records/service/svr_document.h"
#include "rules/records/service/svr_links.h"
#include "rules/records/service/svr_save_path_config.h"
#include "rules/services/achievement_config_mgr.h"
#include "rules/services/dish_study_svr.h"
#include "rules/services/dish_svr.h"
#include "rules/services/item_svr.h"
#include "rules/services/store_scene_svr.h"
#include "rules/services/table_svr.h"

namespace lk {
namespace {

// Counts of many dishes or guests add up in 64 bits: each may stand at the top of its own range.
int CappedSum(std::int64_t sum) { return static_cast<int>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX)); }

constexpr const char* FINISH_TASK = "FinishTask";
constexpr const char* REACH_ACHIEVEMENT = "ReachAchievement";
constexpr const char* FINISH_BRANCH_TASK = "FinishBranchTask";

template <class T>
void LoadInto(std::string_view key, T& field) {
  // A document that yields no value resets the field to its default, so data from an earlier load
  // does not linger.
  field = LoadSvrDocument<T>(key).value_or(T{});
}

void Grant(const std::vector<ItemConfig>& rewards, bool needAnim) {
  if (ItemSvr::INSTANCE != nullptr) {
    ItemSvr::INSTANCE->IncreaseItem(rewards, needAnim);
  }
}

}  // namespace

AchievementSvr::AchievementSvr() : AbstractSvr(SvrKind::ACHIEVEMENT) {
  SvrLinks::Get().addProcess = [this](TaskCategoryEnum category, TaskConditionKeyEnum key, int id, int value) {
    AddProcess(category, key, id, value);
  };
}

// The hook set in the constructor captured `this`; left in place, later progress events would call
// into a destroyed object.
AchievementSvr::~AchievementSvr() { SvrLinks::Get().addProcess = nullptr; }

void AchievementSvr::RealInit() {
  LoadInto(SvrSavePathConfig::MAIN_ACHIEVEMENT, mainAchievementDataDict);
  LoadInto(SvrSavePathConfig::BRANCH_ACHIEVEMENT, branchAchievementDataDict);
  LoadInto(SvrSavePathConfig::DISH_ACHIEVEMENT_VALUE, dishAchievementValueDataDict);
  LoadInto(SvrSavePathConfig::GUEST_ACHIEVEMENT_VALUE, guestAchievementValueDataDict);
  LoadInto(SvrSavePathConfig::DRINK_ACHIEVEMENT_VALUE, drinkAchievementValueDataDict);
  LoadInto(SvrSavePathConfig::EXCHANGE_ACHIEVEMENT_VALUE, exchangeAchievementValueData);
  LoadInto(SvrSavePathConfig::EXPLORE_ACHIEVEMENT_VALUE, exploreAchievementValueData);
  AfterLoad();
  // Set last, so on a first start any progress reported while AfterLoad grants a reward is turned
  // away by AddProcess.
  hasInit = true;
}

// The order matters. The lists may point into maps that were just replaced, so they are emptied
// before anything can raise an event. The repair may claim the current achievement and so make the
// next one current, which is why the task list is chosen after it.
void AchievementSvr::AfterLoad() {
  executingTaskDataList.clear();
  executingBranchAchievementDataList.clear();
  FixMainAchievementCurrentProgress();
  InitExecutingTaskDataList();
  InitExecutingBranchAchievementDataList();
}

bool AchievementSvr::CollectDocuments(DocumentBatch& batch) {
  // Documents gather in a local batch, so a failure part-way leaves the caller's batch untouched.
  DocumentBatch own;
  if (!AddSvrDocument(own, SvrSavePathConfig::MAIN_ACHIEVEMENT, mainAchievementDataDict) ||
      !AddSvrDocument(own, SvrSavePathConfig::BRANCH_ACHIEVEMENT, branchAchievementDataDict) ||
      !AddSvrDocument(own, SvrSavePathConfig::DISH_ACHIEVEMENT_VALUE, dishAchievementValueDataDict) ||
      !AddSvrDocument(own, SvrSavePathConfig::GUEST_ACHIEVEMENT_VALUE, guestAchievementValueDataDict) ||
      !AddSvrDocument(own, SvrSavePathConfig::DRINK_ACHIEVEMENT_VALUE, drinkAchievementValueDataDict) ||
      !AddSvrDocument(own, SvrSavePathConfig::EXCHANGE_ACHIEVEMENT_VALUE, exchangeAchievementValueData) ||
      !AddSvrDocument(own, SvrSavePathConfig::EXPLORE_ACHIEVEMENT_VALUE, exploreAchievementValueData)) {
    return false;
  }
  batch.insert(batch.end(), own.begin(), own.end());
  return true;
}

// Replaces the records wholesale instead of merging them. Drink records are not among the
// arguments and keep their present values. The assignments leave the executing lists pointing at
// destroyed records, so AfterLoad has to follow at once.
void AchievementSvr::RecoveryAchievementData(std::map<int, AchievementData> mainAchievementDict,
                                             std::map<int, AchievementData> branchAchievementDict,
                                             std::map<int, DishAchievementValueData> dishDataDict,
                                             std::map<int, GuestAchievementValueData> guestDataDict,
                                             ExchangeAchievementValueData exchangeData,
                                             ExploreAchievementValueData exploreData) {
  mainAchievementDataDict = std::move(mainAchievementDict);
  branchAchievementDataDict = std::move(branchAchievementDict);
  dishAchievementValueDataDict = std::move(dishDataDict);
  guestAchievementValueDataDict = std::move(guestDataDict);
  exchangeAchievementValueData = exchangeData;
  exploreAchievementValueData = exploreData;
  AfterLoad();
  MarkSave();
}

AchievementData& AchievementSvr::GetOrCreateMainAchievement(int achievementId) {
  auto [it, added] = mainAchievementDataDict.try_emplace(achievementId);
  if (added) {
    AchievementData& data = it->second;
    data.id = achievementId;
    const MainAchievementConfig* row = AchievementConfigMgr::INSTANCE->GetMainAchievementConfig(achievementId);
    // The default achievement has nothing to complete, so its record starts out as RECEIVED with
    // the current time. No reward is granted for it here.
    if (row != nullptr && row->IsDefaultAchievement()) {
      data.status = AchievementStatusEnum::RECEIVED;
      data.reachedTimestampMs = TimeSyncMgr::GetCurMillisecond();
    } else {
      data.status = AchievementStatusEnum::UNFINISHED;
      data.reachedTimestampMs = 0;
    }
  }
  return it->second;
}

// More than a look-up: it creates missing records, and CheckTask may then finish the task and
// raise an event, so listeners can run before it returns.
TaskData& AchievementSvr::GetOrCreateTaskData(int achievementId, int taskId) {
  AchievementData& main = GetOrCreateMainAchievement(achievementId);
  auto [it, added] = main.tasks.try_emplace(taskId);
  if (added) {
    it->second.id = taskId;
    it->second.status = TaskStatusEnum::UNFINISHED;
  }
  CheckTask(it->second);
  return it->second;
}

AchievementData& AchievementSvr::GetOrCreateBranchAchievement(int achievementId) {
  auto [it, added] = branchAchievementDataDict.try_emplace(achievementId);
  if (added) {
    it->second.id = achievementId;
    it->second.status = AchievementStatusEnum::UNFINISHED;
  }
  // Existing records are checked too. A stored progress of 8 therefore finishes here once the
  // configured total is 8 or less.
  CheckBranch(it->second);
  return it->second;
}

DishAchievementValueData& AchievementSvr::GetOrCreateDishAchievementValueData(int id) {
  auto [it, added] = dishAchievementValueDataDict.try_emplace(id);
  if (added) {
    it->second.id = id;
  }
  return it->second;
}

GuestAchievementValueData& AchievementSvr::GetOrCreateGuestAchievementValueData(int id) {
  auto [it, added] = guestAchievementValueDataDict.try_emplace(id);
  if (added) {
    it->second.id = id;
  }
  return it->second;
}

void AchievementSvr::CheckTask(TaskData& task) {
  // Finished and claimed tasks are left alone, so the finish event is not raised again and a
  // claimed task cannot reopen.
  if (task.status != TaskStatusEnum::UNFINISHED) {
    return;
  }
  const TaskConfig* row = AchievementConfigMgr::INSTANCE->GetTaskConfig(task.id);
  if (row == nullptr) {
    return;
  }
  // EXPERIENCE tasks are recomputed from the running totals, so what was done before the task came
  // up counts as well. A NORMAL task keeps the steps it has stored.
  if (row->IsExperienceTask()) {
    task.currentProgress =
        GetAchievementValue(row->category, row->condition.key, row->condition.id, row->condition.value);
  }
  // With 14 counted towards a total of 10, progress is stored as 10. A total of 0 finishes even a
  // fresh task at once.
  if (task.currentProgress >= row->totalProgress) {
    task.currentProgress = row->totalProgress;
    FinishMainAchievementTask(task);
  }
}

// Follows the same steps as CheckTask, but on the achievement record itself, where a branch keeps
// its progress.
void AchievementSvr::CheckBranch(AchievementData& branch) {
  if (branch.status != AchievementStatusEnum::UNFINISHED) {
    return;
  }
  const BranchAchievementConfig* row = AchievementConfigMgr::INSTANCE->GetBranchAchievementConfig(branch.id);
  if (row == nullptr) {
    return;
  }
  if (row->IsExperienceAchievement()) {
    branch.currentProgress =
        GetAchievementValue(row->taskCategory, row->taskCondition.key, row->taskCondition.id, row->taskCondition.value);
  }
  if (branch.currentProgress >= row->taskTotalProgress) {
    branch.currentProgress = row->taskTotalProgress;
    FinishBranchAchievement(branch);
  }
}

void AchievementSvr::FinishMainAchievementTask(TaskData& task) {
  Log::Info("Finish task id=[{0}].", task.id);
  // Set before the event is raised, because a listener may claim at once and claiming demands
  // FINISH.
  task.status = TaskStatusEnum::FINISH;
  MarkSave();
  AchievementEvent::MAIN_ACHIEVEMENT_TASK_FINISH_EVENT.Raise();
}

void AchievementSvr::FinishBranchAchievement(AchievementData& branch) {
  Log::Info("Finish branch achievement id=[{0}].", branch.id);
  branch.status = AchievementStatusEnum::FINISH;
  MarkSave();
  AchievementEvent::BRANCH_ACHIEVEMENT_FINISH_EVENT.Raise();
}

// Does not mark the save itself; ReceiveMainAchievementTaskReward does so after this returns.
void AchievementSvr::FinishMainAchievement(AchievementData& main) {
  Log::Info("Finish main achievement id=[{0}].", main.id);
  main.status = AchievementStatusEnum::FINISH;
  AchievementEvent::MAIN_ACHIEVEMENT_FINISH_EVENT.Raise();
}

void AchievementSvr::AddProcess(TaskCategoryEnum category, TaskConditionKeyEnum key, int id, int value) {
  if (!hasInit) {
    Log::Warning("svr has not init");
    return;
  }
  // A negative id raises no total, yet the goals below still receive the event.
  if (id >= 0) {
    switch (category) {
      case TaskCategoryEnum::DISH: GetOrCreateDishAchievementValueData(id).AddValueByConditionKey(key, value); break;
      case TaskCategoryEnum::GUEST: GetOrCreateGuestAchievementValueData(id).AddValueByConditionKey(key, value); break;
      case TaskCategoryEnum::EXCHANGE: exchangeAchievementValueData.AddValueByConditionKey(key, value); break;
      case TaskCategoryEnum::EXPLORE: exploreAchievementValueData.AddValueByConditionKey(key, value); break;
      // No totals are kept for these two; GetAchievementValue reads their state live from the
      // study and table services.
      case TaskCategoryEnum::BUSINESS_SKILL:
      case TaskCategoryEnum::SHOP_DECORATE: break;
      default: Log::Warning("Unknown task category type."); break;
    }
  }

  // Copies of the lists: a finish event may lead a listener to claim, which picks new current goals.
  const std::vector<TaskData*> tasks = executingTaskDataList;
  for (TaskData* task : tasks) {
    const TaskConfig* row = AchievementConfigMgr::INSTANCE->GetTaskConfig(task->id);
    // The status is tested inside the loop because a listener to an earlier finish event may have
    // changed this goal in the meantime.
    if (task->status != TaskStatusEnum::UNFINISHED || row == nullptr || row->category != category ||
        row->condition.key != key) {
      continue;
    }
    if (row->IsNormalTask()) {
      task->currentProgress += row->condition.ReachCondition(key, id, value);
    } else {
      // The totals were raised above, so the fresh value already includes this event; adding to
      // the old progress would count it twice.
      task->currentProgress = GetAchievementValue(category, key, row->condition.id, row->condition.value);
    }
    if (task->currentProgress >= row->totalProgress) {
      task->currentProgress = row->totalProgress;
      FinishMainAchievementTask(*task);
    }
  }
  // Copied only now, so branch goals picked by listeners during the task loop are included.
  const std::vector<AchievementData*> branches = executingBranchAchievementDataList;
  for (AchievementData* branch : branches) {
    const BranchAchievementConfig* row = AchievementConfigMgr::INSTANCE->GetBranchAchievementConfig(branch->id);
    if (branch->status != AchievementStatusEnum::UNFINISHED || row == nullptr || row->taskCategory != category ||
        row->taskCondition.key != key) {
      continue;
    }
    if (row->IsNormalAchievement()) {
      branch->currentProgress += row->taskCondition.ReachCondition(key, id, value);
    } else {
      branch->currentProgress = GetAchievementValue(category, key, row->taskCondition.id, row->taskCondition.value);
    }
    if (branch->currentProgress >= row->taskTotalProgress) {
      branch->currentProgress = row->taskTotalProgress;
      FinishBranchAchievement(*branch);
    }
  }
  MarkSave();
}

// Works out where an EXPERIENCE goal stands, from the running totals or from another service. A
// service that is not present counts as 0. An id of -1 takes in the records of all dishes or all
// guests.
int AchievementSvr::GetAchievementValue(TaskCategoryEnum category, TaskConditionKeyEnum key, int conditionId,
                                        int conditionValue) {
  switch (category) {
    case TaskCategoryEnum::DISH: {
      if (key == TaskConditionKeyEnum::DISH_UNLOCK_NUMBER) {
        return DishSvr::INSTANCE != nullptr ? static_cast<int>(DishSvr::INSTANCE->GetUnlockDishIdList().size()) : 0;
      }
      if (conditionId == -1) {
        std::int64_t sum = 0;
        // For DISH_MAX_LEVEL the sum counts dishes: best levels 2, 4 and 5 against a condition of
        // 4 give 0 + 1 + 1 = 2. The records are not const here because reading a level count may
        // pad its list.
        for (auto& [dishId, record] : dishAchievementValueDataDict) {
          sum += record.GetValueByConditionKey(key, conditionValue);
        }
        return CappedSum(sum);
      }
      // Uses find rather than the get-or-create helper, so asking about a dish without history
      // adds no empty record to the save.
      const auto it = dishAchievementValueDataDict.find(conditionId);
      return it != dishAchievementValueDataDict.end() ? it->second.GetValueByConditionKey(key, conditionValue) : 0;
    }
    case TaskCategoryEnum::GUEST: {
      if (conditionId == -1) {
        std::int64_t sum = 0;
        for (auto& [guestId, record] : guestAchievementValueDataDict) {
          sum += record.GetValueByConditionKey(key);
        }
        return CappedSum(sum);
      }
      const auto it = guestAchievementValueDataDict.find(conditionId);
      return it != guestAchievementValueDataDict.end() ? it->second.GetValueByConditionKey(key) : 0;
    }
    case TaskCategoryEnum::EXCHANGE: return exchangeAchievementValueData.GetValueByConditionKey(key);
    case TaskCategoryEnum::EXPLORE: return exploreAchievementValueData.GetValueByConditionKey(key);
    case TaskCategoryEnum::BUSINESS_SKILL: {
      if (key != TaskConditionKeyEnum::BUSINESS_SKILL_LEVEL || DishStudySvr::INSTANCE == nullptr) {
        return 0;
      }
      int count = 0;
      for (const DishStudyData& study : DishStudySvr::INSTANCE->GetList()) {
        // Counts studies at or above the level: levels 1, 3 and 5 against a condition of 3 give 2.
        if ((conditionId == -1 || study.dishId == conditionId) && study.level >= conditionValue) {
          ++count;
        }
      }
      return count;
    }
    case TaskCategoryEnum::SHOP_DECORATE:
      if (key != TaskConditionKeyEnum::SHOP_DECORATE_TABLE_LEVEL || TableSvr::INSTANCE == nullptr) {
        return 0;
      }
      // The answer is 1 or 0, so only a goal with a total of at most 1 can be reached this way.
      return TableSvr::INSTANCE->GetTableLevel(conditionId) >= conditionValue ? 1 : 0;
    default: Log::Warning("Unknown task category type."); return 0;
  }
}

// The first achievement in config order that is not yet RECEIVED is the current one, so one in
// FINISH stays current until its reward is claimed. When all are claimed the last one is returned;
// null comes back only when the table has no rows. Missing records are created on the way.
AchievementData* AchievementSvr::GetExecutingMainAchievementData() {
  const auto& rows = AchievementConfigMgr::INSTANCE->GetAllMainAchievement();
  AchievementData* last = nullptr;
  for (const MainAchievementConfig& row : rows) {
    AchievementData& data = GetOrCreateMainAchievement(row.id);
    if (data.status != AchievementStatusEnum::RECEIVED) {
      return &data;
    }
    last = &data;
  }
  return last;
}

// Rebuilds the current achievement's progress from its task records instead of relying on the
// stored count. For chains [1, 2, 3] and [4, 5] with 1, 2 and 4 claimed, the result is 3.
void AchievementSvr::FixMainAchievementCurrentProgress() {
  AchievementData* main = GetExecutingMainAchievementData();
  if (main == nullptr) {
    return;
  }
  const MainAchievementConfig* row = AchievementConfigMgr::INSTANCE->GetMainAchievementConfig(main->id);
  if (row == nullptr) {
    Log::Warning("Get main achievementId=[{0}] config is null.", main->id);
    return;
  }
  const int achievementId = main->id;
  int count = 0;
  for (const std::vector<int>& chain : row->taskIdSquareList) {
    for (int taskId : chain) {
      if (AchievementConfigMgr::INSTANCE->GetTaskConfig(taskId) == nullptr) {
        Log::Error("taskConfig of id:{0} not exist", taskId);
        // A task without a config row is passed over and does not end the chain, so the tasks
        // behind it still count.
        continue;
      }
      // Counting stops at a chain's first unclaimed task. The call also creates that task's record
      // if it is missing.
      if (GetOrCreateTaskData(achievementId, taskId).status != TaskStatusEnum::RECEIVED) {
        break;
      }
      ++count;
    }
  }
  AchievementData& record = GetOrCreateMainAchievement(achievementId);
  Log::Info("Before fix currentProgress=[{0}]", record.currentProgress);
  record.currentProgress = count;
  Log::Info("After fix currentProgress=[{0}]", record.currentProgress);
  Log::Info("Task number=[{0}]", row->taskNumber);
  if (count >= row->taskNumber) {
    record.currentProgress = row->taskNumber;
    Log::Info("Fix finished achievement=[{0}]", count);
    // An achievement that already has enough claimed tasks goes straight to RECEIVED, without the
    // finish event or the reward animation. The status test matters for the last achievement,
    // which stays current after being claimed and would otherwise pay out on each load.
    if (record.status != AchievementStatusEnum::RECEIVED) {
      ClaimMainAchievement(record, false);
      MarkSave();
    }
  }
}

// Picks one task per chain: with 1 and 2 claimed in [1, 2, 3], task 3 is chosen. Without a config
// row for the current achievement the list stays as it was.
void AchievementSvr::InitExecutingTaskDataList() {
  AchievementData* main = GetExecutingMainAchievementData();
  const MainAchievementConfig* row =
      main != nullptr ? AchievementConfigMgr::INSTANCE->GetMainAchievementConfig(main->id) : nullptr;
  if (row == nullptr) {
    Log::Warning("Get main achievementId=[{0}] config is null.", main != nullptr ? main->id : 0);
    return;
  }
  const int achievementId = main->id;
  // Built apart and moved in at the end, because GetOrCreateTaskData may raise finish events and
  // their listeners should not see a half-filled list.
  std::vector<TaskData*> list;
  list.reserve(row->taskIdSquareList.size());
  for (const std::vector<int>& chain : row->taskIdSquareList) {
    for (int taskId : chain) {
      const TaskConfig* taskRow = AchievementConfigMgr::INSTANCE->GetTaskConfig(taskId);
      if (taskRow == nullptr) {
        Log::Error("taskConfig of id:{0} not exist", taskId);
        continue;
      }
      TaskData& task = GetOrCreateTaskData(achievementId, taskId);
      // The second test keeps a fully claimed chain in the list through its final task, whose
      // nextTaskId is 0.
      if (task.status != TaskStatusEnum::RECEIVED || !taskRow->HasNextTask()) {
        list.push_back(&task);
        break;
      }
    }
  }
  executingTaskDataList = std::move(list);
}

void AchievementSvr::InitExecutingBranchAchievementDataList() {
  std::vector<AchievementData*> list;
  for (const auto& chain : AchievementConfigMgr::INSTANCE->GetAllBranchAchievementConfig()) {
    for (const BranchAchievementConfig& link : chain) {
      AchievementData& branch = GetOrCreateBranchAchievement(link.id);
      // As with tasks, a chain is represented by its first unclaimed link, or by its final link
      // once everything is claimed.
      if (branch.status != AchievementStatusEnum::RECEIVED || !link.HasNextAchievement()) {
        list.push_back(&branch);
        break;
      }
    }
  }
  executingBranchAchievementDataList = std::move(list);
}

void AchievementSvr::ClaimMainAchievement(AchievementData& main, bool needAnim) {
  const MainAchievementConfig* row = AchievementConfigMgr::INSTANCE->GetMainAchievementConfig(main.id);
  // Set before anything is granted, so a callback during the grant cannot claim the achievement
  // again. An id without a config row is still marked, but brings no reward.
  main.status = AchievementStatusEnum::RECEIVED;
  main.reachedTimestampMs = TimeSyncMgr::GetCurMillisecond();
  if (row == nullptr) {
    return;
  }
  const std::vector<ItemConfig> rewards = row->rewardList;
  const int sceneId = row->unLockSceneId;
  Grant(rewards, needAnim);
  if (StoreSceneSvr::INSTANCE != nullptr) {
    StoreSceneSvr::INSTANCE->StoreSceneUpgrade(sceneId);
  }
}

bool AchievementSvr::ReceiveMainAchievementTaskReward(int achievementId, int taskId, bool needAnim) {
  const auto mainIt = mainAchievementDataDict.find(achievementId);
  // Tasks can be claimed only while their achievement is UNFINISHED. With a taskNumber of 4 and
  // six tasks, the two left after the fourth claim can no longer be claimed.
  if (mainIt == mainAchievementDataDict.end() || mainIt->second.status != AchievementStatusEnum::UNFINISHED) {
    return false;
  }
  const auto taskIt = mainIt->second.tasks.find(taskId);
  if (taskIt == mainIt->second.tasks.end() || taskIt->second.status != TaskStatusEnum::FINISH) {
    return false;
  }
  Log::Info("Receive task id=[{0}] reward.", taskId);
  // Moves the task out of FINISH before the grant, so a nested call for the same task returns
  // false and the reward is paid once.
  taskIt->second.status = TaskStatusEnum::RECEIVED;
  MarkSave();
  if (const TaskConfig* taskRow = AchievementConfigMgr::INSTANCE->GetTaskConfig(taskId)) {
    const std::vector<ItemConfig> rewards = taskRow->rewardList;
    Grant(rewards, needAnim);
  }
  // Looked up afresh, since Grant has handed control to the item service in between.
  AchievementData& main = mainAchievementDataDict[achievementId];
  main.currentProgress += 1;
  const MainAchievementConfig* row = AchievementConfigMgr::INSTANCE->GetMainAchievementConfig(achievementId);
  // The status is part of the test so that the finish event is raised only on the step out of
  // UNFINISHED.
  if (row != nullptr && main.currentProgress >= row->taskNumber && main.status == AchievementStatusEnum::UNFINISHED) {
    FinishMainAchievement(main);
  }
  Log::Info("Add main achievement id=[{0}] progress=[{1}].", achievementId, main.currentProgress);
  // A finished achievement keeps its present task list until its own reward is claimed. If a
  // listener has already claimed it, that claim has rebuilt the list.
  if (main.status == AchievementStatusEnum::UNFINISHED) {
    InitExecutingTaskDataList();
  }
  MarkSave();
  if (RulesPorts::sendGameOperationEventById) {
    RulesPorts::sendGameOperationEventById(FINISH_TASK, std::to_string(achievementId), std::to_string(taskId));
  }
  AchievementEvent::RECEIVE_MAIN_ACHIEVEMENT_TASK_REWARD_EVENT.Raise();
  return true;
}

bool AchievementSvr::ReceiveMainAchievementReward(int achievementId, bool needAnim) {
  const auto it = mainAchievementDataDict.find(achievementId);
  if (it == mainAchievementDataDict.end() || it->second.status != AchievementStatusEnum::FINISH) {
    return false;
  }
  Log::Info("Receive main achievement id=[{0}] reward.", achievementId);
  ClaimMainAchievement(it->second, needAnim);
  // Has to follow the claim: with this achievement RECEIVED, the search moves on to the next one
  // and its tasks.
  InitExecutingTaskDataList();
  MarkSave();
  AchievementEvent::RECEIVE_MAIN_ACHIEVEMENT_REWARD_EVENT.Raise();
  if (RulesPorts::sendGameOperationEvent) {
    RulesPorts::sendGameOperationEvent(REACH_ACHIEVEMENT, std::to_string(achievementId));
  }
  return true;
}

bool AchievementSvr::ReceiveBranchAchievementReward(int achievementId, bool needAnim) {
  const auto it = branchAchievementDataDict.find(achievementId);
  if (it == branchAchievementDataDict.end() || it->second.status != AchievementStatusEnum::FINISH) {
    return false;
  }
  Log::Info("Receive branch achievement id=[{0}] reward.", achievementId);
  // As with tasks, the status changes before the grant, which blocks a second payout from a nested
  // call.
  it->second.status = AchievementStatusEnum::RECEIVED;
  it->second.reachedTimestampMs = TimeSyncMgr::GetCurMillisecond();
  MarkSave();
  if (const BranchAchievementConfig* row = AchievementConfigMgr::INSTANCE->GetBranchAchievementConfig(achievementId)) {
    const std::vector<ItemConfig> rewards = row->rewardList;
    Grant(rewards, needAnim);
  }
  // Moves the chain on to its next link. If that link is an EXPERIENCE goal whose total is already
  // met, it finishes right here and raises its event.
  InitExecutingBranchAchievementDataList();
  MarkSave();
  AchievementEvent::RECEIVE_BRANCH_ACHIEVEMENT_REWARD_EVENT.Raise();
  if (RulesPorts::sendGameOperationEvent) {
    RulesPorts::sendGameOperationEvent(FINISH_BRANCH_TASK, std::to_string(achievementId));
  }
  return true;
}

// Never creates a record. The pointer refers into the map and no longer holds once
// RecoveryAchievementData replaces it.
AchievementData* AchievementSvr::GetMainAchievementData(int achievementId) {
  const auto it = mainAchievementDataDict.find(achievementId);
  if (it == mainAchievementDataDict.end()) {
    Log::Warning("GetMainAchievementData achievement id [{0}] not exist.", achievementId);
    return nullptr;
  }
  return &it->second;
}

// Counts current goals that are finished but unclaimed. On the main side these are tasks, not
// achievements: tasks in FINISH, UNFINISHED and RECEIVED plus one branch in FINISH give 2 for ALL.
int AchievementSvr::GetFinishedCountByType(AchievementTypeEnum type) const {
  int count = 0;
  if (type == AchievementTypeEnum::ALL || type == AchievementTypeEnum::MAIN) {
    for (const TaskData* task : executingTaskDataList) {
      count += task->status == TaskStatusEnum::FINISH ? 1 : 0;
    }
  }
  if (type == AchievementTypeEnum::ALL || type == AchievementTypeEnum::BRANCH) {
    for (const AchievementData* branch : executingBranchAchievementDataList) {
      count += branch->status == AchievementStatusEnum::FINISH ? 1 : 0;
    }
  }
  return count;
}

// Counts claimed achievements over all records, not just the current goals. The default
// achievement is included as soon as its record exists.
int AchievementSvr::GetReachedAchievementCountByType(AchievementTypeEnum type) const {
  int count = 0;
  if (type == AchievementTypeEnum::ALL || type == AchievementTypeEnum::MAIN) {
    for (const auto& [id, data] : mainAchievementDataDict) {
      count += data.status == AchievementStatusEnum::RECEIVED ? 1 : 0;
    }
  }
  if (type == AchievementTypeEnum::ALL || type == AchievementTypeEnum::BRANCH) {
    for (const auto& [id, data] : branchAchievementDataDict) {
      count += data.status == AchievementStatusEnum::RECEIVED ? 1 : 0;
    }
  }
  return count;
}

// Stops at the first unclaimed achievement in config order: with the first two rows claimed and
// the third open, the second row's id is returned. The result is 0 when the first row is still
// open. It is not const because it may create records.
int AchievementSvr::GetLastReachedMainAchievementId() {
  int last = 0;
  for (const MainAchievementConfig& row : AchievementConfigMgr::INSTANCE->GetAllMainAchievement()) {
    if (GetOrCreateMainAchievement(row.id).status != AchievementStatusEnum::RECEIVED) {
      break;
    }
    last = row.id;
  }
  return last;
}

// Returns copies, so changing them does not touch the stored progress. Main achievements come
// first, then branches, each in ascending id order as the maps keep them.
std::vector<AchievementData> AchievementSvr::GetReachedAchievementDataList() const {
  std::vector<AchievementData> list;
  for (const auto& [id, data] : mainAchievementDataDict) {
    if (data.status == AchievementStatusEnum::RECEIVED) {
      list.push_back(data);
    }
  }
  for (const auto& [id, data] : branchAchievementDataDict) {
    if (data.status == AchievementStatusEnum::RECEIVED) {
      list.push_back(data);
    }
  }
  return list;
}

// An id without a record gives false for any status, UNFINISHED included, so false does not prove
// that the achievement has moved on.
bool AchievementSvr::CheckMainAchievementStatus(int achievementId, AchievementStatusEnum status) const {
  const auto it = mainAchievementDataDict.find(achievementId);
  return it != mainAchievementDataDict.end() && it->second.status == status;
}

bool AchievementSvr::CheckBranchAchievementStatus(int achievementId, AchievementStatusEnum status) const {
  const auto it = branchAchievementDataDict.find(achievementId);
  return it != branchAchievementDataDict.end() && it->second.status == status;
}

// False also when either the achievement or the task has no record yet; nothing is created by
// asking.
bool AchievementSvr::CheckMainAchievementTaskStatus(int achievementId, int taskId, TaskStatusEnum status) const {
  const auto it = mainAchievementDataDict.find(achievementId);
  if (it == mainAchievementDataDict.end()) {
    return false;
  }
  const auto task = it->second.tasks.find(taskId);
  return task != it->second.tasks.end() && task->second.status == status;
}

}  // namespace lk
