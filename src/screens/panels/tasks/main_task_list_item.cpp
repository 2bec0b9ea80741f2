/*
 * Ties one task record to its row on screen and acts on the row's button according to the task's
 * status. The page sets itself as parent and then passes the record; the row finds the table
 * entry, keeps the first reward and hands everything to the shared row view. A click closes the
 * task window for an unfinished task, claims the reward for a finished one and does nothing for a
 * claimed one.
 */
#include "screens/panels/tasks/main_task_list_item.h"

#include <glm/vec2.hpp>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/util/log.h"
#include "foundation/util/sorting_layer_enum.h"
#include "presentation/media/audio_mgr.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/ui/localization_text.h"
#include "rules/services/achievement_config_mgr.h"
#include "rules/services/achievement_svr.h"
#include "screens/panels/tasks/main_task_content_view.h"
#include "screens/panels/tasks/task_row_parts.h"
#include "screens/panels/tasks/task_window.h"

namespace lk {

LK_REGISTER_COMPONENT(MainTaskListItem);

void MainTaskListItem::Bind(Binder& bind) { view.Bind(bind); }

void MainTaskListItem::Awake() { view.actionBtn->onClick.Add(this, &MainTaskListItem::OnActionBtnClick); }

void MainTaskListItem::SetParent(MainTaskContentView* page) { parent = page; }

void MainTaskListItem::UpdateData(TaskData* task) {
  taskData = task;
  taskConfig = task != nullptr && AchievementConfigMgr::INSTANCE != nullptr
                   ? AchievementConfigMgr::INSTANCE->GetTaskConfig(task->id)
                   : nullptr;
  // A table row is looked up only for a non-null task, so past this check both pointers are set,
  // as UpdateView requires.
  if (taskConfig == nullptr) {
    Log::Error("main task {0} has no row", task != nullptr ? task->id : 0);
    GetNode().SetActive(false);
    return;
  }
  UpdateView();
}

void MainTaskListItem::UpdateView() {
  SetTaskIcon();
  // The reward is kept as a copy because the click handler needs it for the flight as well.
  rewardItem = taskConfig->rewardList.empty() ? ItemConfig{} : taskConfig->rewardList.front();
  view.titleText->SetKeyWithParam(taskConfig->description);
  // An unfinished task at 3 of 4 passes 0.75, 3 and 4 with both flags false; the flags say claimed
  // and ready to claim, in that order.
  view.Show(MainTaskContentView::GetTaskProgressRatio(*taskData), taskData->currentProgress, taskConfig->totalProgress,
            rewardItem, taskData->status == TaskStatusEnum::RECEIVED, taskData->status == TaskStatusEnum::FINISH,
            "task_btn_go");
}

void MainTaskListItem::SetTaskIcon() {
  const std::string sprite = TaskRowParts::MainTaskIcon(*taskConfig);
  if (!sprite.empty()) {
    view.icon->SetSprite(sprite);
  }
}

void MainTaskListItem::OnActionBtnClick() {
  if (taskData == nullptr || taskConfig == nullptr) {
    return;
  }
  switch (taskData->status) {
    case TaskStatusEnum::UNFINISHED:
      // The page is held by handle, so a click after it has gone does nothing.
      if (MainTaskContentView* page = parent.Get()) {
        page->CloseTaskWindow();
      }
      return;
    case TaskStatusEnum::FINISH: {
      // The claim refreshes the page under this row; the row is destroyed only at the end of the frame, so what
      // it shows below is still its own.
      const ItemConfig reward = rewardItem;
      const glm::vec2 from(view.rewardIcon->GetNode().WorldPosition());
      // The service decides whether the claim succeeds; if it refuses, no reward flies and the
      // window is not told of one.
      if (AchievementSvr::INSTANCE == nullptr || !AchievementSvr::INSTANCE->ReceiveMainAchievementTaskReward(
                                                     taskConfig->achievementId, taskConfig->id, true)) {
        return;
      }
      if (TaskWindow* window = TaskWindow::instance.Get()) {
        window->SetHasReceiveReward();
      }
      if (reward.type == ItemTypeEnum::DIAMOND) {
        TaskRowParts::FlyDiamonds(reward.number, from, nullptr);
      } else {
        TaskRowParts::FlyItem(reward, from);
      }
      return;
    }
    case TaskStatusEnum::RECEIVED: return;
  }
}

}  // namespace lk
