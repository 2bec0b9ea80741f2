#pragma once

#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "rules/records/enums/task_enums.h"
#include "screens/panels/tasks/task_window_content_view.h"

namespace lk {

class SideTaskListItem;
struct AchievementData;

// The side goals: the current link of every side chain whose category the player's level has opened, claimable
// ones first. Its go buttons open the window where a goal is worked on; its get buttons claim and celebrate.
class SideTaskContentView : public TaskWindowContentView {
  LK_COMPONENT(SideTaskContentView)
 public:
  void Init() override;
  void Refresh();
  void Clear();
  void UpdateData();
  void UpdateTaskListView();

  static std::vector<AchievementData*> SortAchievementList(const std::vector<AchievementData*>& list);
  static void ProcessAchievementDataListByUnlockLevel(std::vector<AchievementData*>& list);
  static bool CheckTaskCategoryIsUnlock(int level, TaskCategoryEnum category);
  static float GetBranchAchievementProgressRatio(const AchievementData& data);

  const std::vector<AchievementData*>& Shown() const { return currentAchievementDataList; }
  const std::vector<Handle<SideTaskListItem>>& Rows() const { return sideTaskItemList; }

  void Bind(Binder& bind) override;

 protected:
  void RemoveEvent() override;

 private:
  void AddEvent();

  std::string rowTemplate;
  std::vector<AchievementData*> currentAchievementDataList;
  std::vector<Handle<SideTaskListItem>> sideTaskItemList;
};

}  // namespace lk
