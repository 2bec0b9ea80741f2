/*
 * Builds the main task page from the achievement in progress and rebuilds it whole whenever one of
 * the subscribed achievement events is raised. A pass first fetches the current record and its
 * table row, then checks whether the achievement is finished, then draws the banner and the rows.
 * The check and the banner read the two pointers fetched at the start, so that step must come
 * first; the rows ask the service for their own list. A finished achievement closes the task
 * window and opens the reached window, which claims the reward.
 */
#include "screens/panels/tasks/main_task_content_view.h"

#include <cstdlib>
#include <string>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/util/log.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "rules/events/achievement_event.h"
#include "rules/records/config/item_config.h"
#include "rules/services/achievement_config_mgr.h"
#include "rules/services/achievement_svr.h"
#include "screens/panels/tasks/main_task_list_item.h"
#include "screens/panels/tasks/reach_achievement_window.h"
#include "screens/panels/tasks/task_order.h"
#include "screens/panels/tasks/task_row_parts.h"
#include "screens/panels/tasks/task_window.h"

namespace lk {

LK_REGISTER_COMPONENT(MainTaskContentView);

void MainTaskContentView::Bind(Binder& bind) {
  TaskWindowContentView::Bind(bind);
  bind("bannerBg", bannerBg);
  bind("achievementNameText", achievementNameText);
  bind("taskLeftNumTipsText", taskLeftNumTipsText);
  bind("rewardNumText", rewardNumText);
  bind("rewardIcon", rewardIcon);
  bind("unlockSceneIcon", unlockSceneIcon);
  bind("bannerBottomTransform", bannerBottomTransform);
  bind("taskScrollView", taskScrollView);
  // This names the template that MakeRow turns into a row for each task.
  bind.Field("row", rowTemplate);
}

void MainTaskContentView::Init() {
  AddEvent();
  UpdateData();
  CheckAchievementIsFinish();
  UpdateBannerView();
  UpdateTaskListView();
}

// Each event added here has its counterpart in RemoveEvent; a new one belongs in both, or it could
// go on calling a page that is being taken down.
void MainTaskContentView::AddEvent() {
  AchievementEvent::MAIN_ACHIEVEMENT_FINISH_EVENT.Add(this, &MainTaskContentView::Refresh);
  AchievementEvent::MAIN_ACHIEVEMENT_TASK_FINISH_EVENT.Add(this, &MainTaskContentView::Refresh);
  AchievementEvent::RECEIVE_MAIN_ACHIEVEMENT_REWARD_EVENT.Add(this, &MainTaskContentView::Refresh);
  AchievementEvent::RECEIVE_MAIN_ACHIEVEMENT_TASK_REWARD_EVENT.Add(this, &MainTaskContentView::Refresh);
  AchievementEvent::REFRESH_TASK_WINDOW_EVENT.Add(this, &MainTaskContentView::Refresh);
}

void MainTaskContentView::RemoveEvent() {
  AchievementEvent::MAIN_ACHIEVEMENT_FINISH_EVENT.RemoveOwner(this);
  AchievementEvent::MAIN_ACHIEVEMENT_TASK_FINISH_EVENT.RemoveOwner(this);
  AchievementEvent::RECEIVE_MAIN_ACHIEVEMENT_REWARD_EVENT.RemoveOwner(this);
  AchievementEvent::RECEIVE_MAIN_ACHIEVEMENT_TASK_REWARD_EVENT.RemoveOwner(this);
  AchievementEvent::REFRESH_TASK_WINDOW_EVENT.RemoveOwner(this);
}

void MainTaskContentView::Refresh() {
  // The old rows go first because UpdateTaskListView only appends to the list.
  Clear();
  if (TaskWindow* window = Parent()) {
    window->RefreshMainTaskFinishNumBadge();
  }
  UpdateData();
  CheckAchievementIsFinish();
  UpdateBannerView();
  UpdateTaskListView();
}

// Both pointers are borrowed from the services and fetched again on every refresh. The table row
// is null whenever the record is, so a page without a current achievement has neither.
void MainTaskContentView::UpdateData() {
  currentAchievementData =
      AchievementSvr::INSTANCE != nullptr ? AchievementSvr::INSTANCE->GetExecutingMainAchievementData() : nullptr;
  currentAchievementConfig = currentAchievementData != nullptr && AchievementConfigMgr::INSTANCE != nullptr
                                 ? AchievementConfigMgr::INSTANCE->GetMainAchievementConfig(currentAchievementData->id)
                                 : nullptr;
}

// FINISH means the achievement can be claimed but has not been; a RECEIVED one passes through
// here, so it does not bring the window up again.
void MainTaskContentView::CheckAchievementIsFinish() {
  if (currentAchievementData == nullptr || currentAchievementData->status != AchievementStatusEnum::FINISH) {
    return;
  }
  if (TaskWindow* window = Parent()) {
    window->Close();
  }
  ShowReachAchievementWindow();
}

void MainTaskContentView::ShowReachAchievementWindow() {
  if (currentAchievementData == nullptr || WindowMgr::INSTANCE == nullptr) {
    return;
  }
  ReachAchievementWindow* window = reachAchievementWindow.Get();
  // A refresh can come while the reached window is still open. That window is then filled again
  // instead of a second one being stacked on it; one that is closing or removed is replaced.
  if (window == nullptr || window->IsClosing() || window->IsRemoved()) {
    window = WindowMgr::INSTANCE->Show<ReachAchievementWindow>();
    reachAchievementWindow = window;
  }
  if (window == nullptr) {
    Log::Error("the achievement-reached window did not open");
    return;
  }
  // The reached window outlives this page (the task window is closing), so its callback holds only a handle.
  Handle<MainTaskContentView> self(this);
  window->UpdateData(*currentAchievementData, [self] {
    if (MainTaskContentView* page = self.Get()) {
      page->reachAchievementWindow.Reset();
    }
  });
}

void MainTaskContentView::UpdateBannerView() {
  const MainAchievementConfig* config = currentAchievementConfig;
  if (config == nullptr || currentAchievementData == nullptr) {
    bannerBottomTransform->SetActive(false);
    return;
  }
  if (TextureMgr::INSTANCE != nullptr) {
    bannerBg->SetSprite(TextureMgr::INSTANCE->GetAchievementBannerBg(std::atoi(config->banner.c_str())));
  }
  achievementNameText->SetKeyWithParam(config->title);
  // The last achievement has been claimed and none follows, so there is no task count, reward or
  // next scene to show. The name and background set above stay visible.
  if (currentAchievementData->status == AchievementStatusEnum::RECEIVED && config->nextAchievementId <= 0) {
    bannerBottomTransform->SetActive(false);
    return;
  }
  // An earlier pass may have hidden this part, so it is switched on explicitly.
  bannerBottomTransform->SetActive(true);
  // The text keeps its own key and gets only the number: with 5 tasks and a progress of 3 it is
  // given "2".
  taskLeftNumTipsText->SetKeyWithNonLocalizationParam(
      taskLeftNumTipsText->Key(), {std::to_string(config->taskNumber - currentAchievementData->currentProgress)});
  // The banner has room for one reward, so the first is taken; an empty list falls back to a
  // default item.
  const ItemConfig reward = config->rewardList.empty() ? ItemConfig{} : config->rewardList.front();
  TaskRowParts::ShowRewardIcon(*rewardIcon, reward);
  rewardNumText->SetText(std::to_string(reward.number));
  if (TextureMgr::INSTANCE != nullptr) {
    unlockSceneIcon->SetSprite(TextureMgr::INSTANCE->GetAchievementBannerSceneIcon(config->unLockSceneId));
  }
}

void MainTaskContentView::UpdateTaskListView() {
  // Any scrolling still under way is stopped so that it does not carry over to the new rows.
  taskScrollView->StopMovement();
  if (AchievementSvr::INSTANCE == nullptr) {
    return;
  }
  for (TaskData* task : SortTaskList(AchievementSvr::INSTANCE->GetExecutingTaskDataList())) {
    Node& rowNode = MakeRow(rowTemplate);
    auto* row = rowNode.GetComponent<MainTaskListItem>();
    if (row == nullptr) {
      Log::Error("the main task row template has no MainTaskListItem");
      // Without its component the row could not be filled or tracked for Clear, so it is removed
      // at once.
      rowNode.Destroy();
      continue;
    }
    row->SetParent(this);
    row->UpdateData(task);
    mainTaskListItemList.emplace_back(row);
  }
}

std::vector<TaskData*> MainTaskContentView::SortTaskList(const std::vector<TaskData*>& list) {
  return TaskOrder::ClaimableThenProgress(
      list,
      [](const TaskData* task) {
        // Lower ranks are meant to come first: rewards ready to claim get 0, tasks still to do 1,
        // and claimed ones 2. The progress ratio is the second key.
        return task->status == TaskStatusEnum::FINISH ? 0 : task->status == TaskStatusEnum::UNFINISHED ? 1 : 2;
      },
      [](const TaskData* task) { return GetTaskProgressRatio(*task); });
}

float MainTaskContentView::GetTaskProgressRatio(const TaskData& task) {
  const TaskConfig* config =
      AchievementConfigMgr::INSTANCE != nullptr ? AchievementConfigMgr::INSTANCE->GetTaskConfig(task.id) : nullptr;
  // A missing table row or a total of zero or less counts as no progress, which also avoids
  // dividing by zero.
  if (config == nullptr || config->totalProgress <= 0) {
    return 0.0f;
  }
  // The casts matter: 3 of 4 gives 0.75, where integer division would give 0.
  return static_cast<float>(task.currentProgress) / static_cast<float>(config->totalProgress);
}

void MainTaskContentView::Clear() {
  for (Handle<MainTaskListItem>& row : mainTaskListItemList) {
    // A row may already be gone, which its handle reports as null. A living one is hidden first,
    // since it is destroyed only at the end of the frame and would show beside its replacement
    // until then.
    if (MainTaskListItem* item = row.Get()) {
      item->GetNode().SetActive(false);
      item->GetNode().Destroy();
    }
  }
  mainTaskListItemList.clear();
}

}  // namespace lk
