#pragma once

#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "screens/panels/tasks/task_window_content_view.h"

namespace lk {

class Image;
class LocalizationText;
class MainTaskListItem;
class ReachAchievementWindow;
class ScrollView;
struct AchievementData;
struct MainAchievementConfig;
struct TaskData;

// The main tasks: a banner of the main achievement being worked on (its name, how many task rewards are still to
// claim, its reward and the restaurant it moves to) over the rows of its current tasks. When every task reward is
// claimed the task window gives way to the achievement-reached window.
class MainTaskContentView : public TaskWindowContentView {
  LK_COMPONENT(MainTaskContentView)
 public:
  void Init() override;
  void Refresh();
  void Clear();
  void UpdateData();
  void CheckAchievementIsFinish();
  void UpdateBannerView();
  void UpdateTaskListView();
  void ShowReachAchievementWindow();

  static std::vector<TaskData*> SortTaskList(const std::vector<TaskData*>& list);
  static float GetTaskProgressRatio(const TaskData& task);

  const std::vector<Handle<MainTaskListItem>>& Rows() const { return mainTaskListItemList; }

  void Bind(Binder& bind) override;

 protected:
  void RemoveEvent() override;

 private:
  void AddEvent();

  Handle<Image> bannerBg;
  Handle<LocalizationText> achievementNameText;
  Handle<LocalizationText> taskLeftNumTipsText;
  Handle<LocalizationText> rewardNumText;
  Handle<Image> rewardIcon;
  Handle<Image> unlockSceneIcon;
  Handle<Node> bannerBottomTransform;
  Handle<ScrollView> taskScrollView;
  std::string rowTemplate;

  AchievementData* currentAchievementData = nullptr;
  const MainAchievementConfig* currentAchievementConfig = nullptr;
  std::vector<Handle<MainTaskListItem>> mainTaskListItemList;
  Handle<ReachAchievementWindow> reachAchievementWindow;
};

}  // namespace lk
