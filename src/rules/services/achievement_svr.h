#pragma once

#include <map>
#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/enums/task_enums.h"
#include "rules/records/service/abstract_svr.h"
#include "rules/services/achievement_records.h"

namespace lk {

struct BranchAchievementConfig;
struct TaskConfig;

// The progress of the main achievements with their task chains and of the branch achievements, and the running
// statistics that goals are measured against. Everything countable in the game arrives through AddProcess. The
// current task of each chain and the current link of each branch chain are derived from the tables; the
// player claims their rewards here, and claiming a main achievement moves the restaurant to its next scene.
class AchievementSvr : public AbstractSvr, public SingleInstance<AchievementSvr> {
 public:
  using SingleInstance<AchievementSvr>::INSTANCE;

  AchievementSvr();
  ~AchievementSvr() override;

  bool CollectDocuments(DocumentBatch& batch) override;

  void AddProcess(TaskCategoryEnum category, TaskConditionKeyEnum key, int id, int value);

  bool ReceiveMainAchievementTaskReward(int achievementId, int taskId, bool needAnim);
  bool ReceiveMainAchievementReward(int achievementId, bool needAnim);
  bool ReceiveBranchAchievementReward(int achievementId, bool needAnim);

  // The current main achievement, creating the records it walks over; null for an empty table.
  AchievementData* GetExecutingMainAchievementData();
  // The records of the current tasks and branch links, in chain order; they stay valid until the next claim.
  const std::vector<TaskData*>& GetExecutingTaskDataList() const { return executingTaskDataList; }
  const std::vector<AchievementData*>& GetExecutingBranchAchievementDataList() const {
    return executingBranchAchievementDataList;
  }
  AchievementData* GetMainAchievementData(int achievementId);
  int GetFinishedCountByType(AchievementTypeEnum type) const;
  int GetReachedAchievementCountByType(AchievementTypeEnum type) const;
  int GetLastReachedMainAchievementId();
  std::vector<AchievementData> GetReachedAchievementDataList() const;
  bool CheckMainAchievementStatus(int achievementId, AchievementStatusEnum status) const;
  bool CheckBranchAchievementStatus(int achievementId, AchievementStatusEnum status) const;
  bool CheckMainAchievementTaskStatus(int achievementId, int taskId, TaskStatusEnum status) const;
  DishAchievementValueData& GetOrCreateDishAchievementValueData(int id);
  GuestAchievementValueData& GetOrCreateGuestAchievementValueData(int id);
  // The statistic an EXPERIENCE goal copies.
  int GetAchievementValue(TaskCategoryEnum category, TaskConditionKeyEnum key, int conditionId, int conditionValue);

  std::map<int, AchievementData>& GetMainAchievementDataDict() { return mainAchievementDataDict; }
  std::map<int, AchievementData>& GetBranchAchievementDataDict() { return branchAchievementDataDict; }
  std::map<int, DishAchievementValueData>& GetDishAchievementValueData() { return dishAchievementValueDataDict; }
  std::map<int, GuestAchievementValueData>& GetGuestAchievementValueData() { return guestAchievementValueDataDict; }
  std::map<int, DrinkAchievementValueData>& GetDrinkAchievementValueData() { return drinkAchievementValueDataDict; }
  ExchangeAchievementValueData& GetExchangeAchievementValueData() { return exchangeAchievementValueData; }
  ExploreAchievementValueData& GetExploreAchievementValueData() { return exploreAchievementValueData; }

  void RecoveryAchievementData(std::map<int, AchievementData> mainAchievementDict,
                               std::map<int, AchievementData> branchAchievementDict,
                               std::map<int, DishAchievementValueData> dishDataDict,
                               std::map<int, GuestAchievementValueData> guestDataDict,
                               ExchangeAchievementValueData exchangeData, ExploreAchievementValueData exploreData);

  bool HasInit() const { return hasInit; }

 protected:
  void RealInit() override;

 private:
  AchievementData& GetOrCreateMainAchievement(int achievementId);
  TaskData& GetOrCreateTaskData(int achievementId, int taskId);
  AchievementData& GetOrCreateBranchAchievement(int achievementId);
  void CheckTask(TaskData& task);
  void CheckBranch(AchievementData& branch);
  void FinishMainAchievementTask(TaskData& task);
  void FinishBranchAchievement(AchievementData& branch);
  void FinishMainAchievement(AchievementData& main);
  // Marks the main achievement received and grants what it gives.
  void ClaimMainAchievement(AchievementData& main, bool needAnim);
  void FixMainAchievementCurrentProgress();
  void InitExecutingTaskDataList();
  void InitExecutingBranchAchievementDataList();
  void AfterLoad();

  std::map<int, AchievementData> mainAchievementDataDict;
  std::map<int, AchievementData> branchAchievementDataDict;
  std::map<int, DishAchievementValueData> dishAchievementValueDataDict;
  std::map<int, DrinkAchievementValueData> drinkAchievementValueDataDict;
  ExchangeAchievementValueData exchangeAchievementValueData;
  ExploreAchievementValueData exploreAchievementValueData;
  std::map<int, GuestAchievementValueData> guestAchievementValueDataDict;
  std::vector<TaskData*> executingTaskDataList;
  std::vector<AchievementData*> executingBranchAchievementDataList;
  bool hasInit = false;
};

}  // namespace lk
