/*
 * Builds and rebuilds the rows of the side goal page. UpdateData takes the executing goals from
 * AchievementSvr, sorts them and drops locked categories; UpdateTaskListView then makes rows from
 * the template for what is left. Init does this once and subscribes to three achievement events,
 * which lead to Refresh and a full rebuild. The data list holds borrowed pointers that the page
 * does not delete, while the rows are its own to destroy.
 */
#include "screens/panels/tasks/side_task_content_view.h"

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "foundation/util/log.h"
#include "rules/events/achievement_event.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/achievement_config_mgr.h"
#include "rules/services/achievement_svr.h"
#include "screens/panels/tasks/side_task_list_item.h"
#include "screens/panels/tasks/task_order.h"
#include "screens/panels/tasks/task_window.h"

namespace lk {

LK_REGISTER_COMPONENT(SideTaskContentView);

void SideTaskContentView::Bind(Binder& bind) {
  TaskWindowContentView::Bind(bind);
  bind.Field("row", rowTemplate);
}

void SideTaskContentView::Init() {
  AddEvent();
  UpdateData();
  UpdateTaskListView();
}

void SideTaskContentView::AddEvent() {
  AchievementEvent::BRANCH_ACHIEVEMENT_FINISH_EVENT.Add(this, &SideTaskContentView::Refresh);
  AchievementEvent::RECEIVE_BRANCH_ACHIEVEMENT_REWARD_EVENT.Add(this, &SideTaskContentView::Refresh);
  AchievementEvent::REFRESH_TASK_WINDOW_EVENT.Add(this, &SideTaskContentView::Refresh);
}

// TaskWindowContentView::OnDestroy calls this only after Init has run. An event added in AddEvent
// needs its line here too, or it would keep a destroyed page as its listener.
void SideTaskContentView::RemoveEvent() {
  AchievementEvent::BRANCH_ACHIEVEMENT_FINISH_EVENT.RemoveOwner(this);
  AchievementEvent::RECEIVE_BRANCH_ACHIEVEMENT_REWARD_EVENT.RemoveOwner(this);
  AchievementEvent::REFRESH_TASK_WINDOW_EVENT.RemoveOwner(this);
}

void SideTaskContentView::Refresh() {
  Clear();
  if (TaskWindow* window = Parent()) {
    window->RefreshSideTaskFinishNumBadge();
  }
  UpdateData();
  UpdateTaskListView();
}

void SideTaskContentView::UpdateData() {
  // Emptied first so that a missing service leaves an empty page instead of old pointers.
  currentAchievementDataList.clear();
  if (AchievementSvr::INSTANCE == nullptr) {
    return;
  }
  currentAchievementDataList = SortAchievementList(AchievementSvr::INSTANCE->GetExecutingBranchAchievementDataList());
  ProcessAchievementDataListByUnlockLevel(currentAchievementDataList);
}

std::vector<AchievementData*> SideTaskContentView::SortAchievementList(const std::vector<AchievementData*>& list) {
  // The ratio decides only between unfinished goals: 4 of 5 (0.8) comes before 3 of 10 (0.3).
  return TaskOrder::ClaimableThenProgress(
      list,
      [](const AchievementData* data) {
        return data->status == AchievementStatusEnum::FINISH       ? 0
               : data->status == AchievementStatusEnum::UNFINISHED ? 1
                                                                   : 2;
      },
      [](const AchievementData* data) { return GetBranchAchievementProgressRatio(*data); });
}

void SideTaskContentView::ProcessAchievementDataListByUnlockLevel(std::vector<AchievementData*>& list) {
  Log::Warning("side goals before the level filter: {0}", list.size());
  const int level = UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1;
  const AchievementConfigMgr* tables = AchievementConfigMgr::INSTANCE;
  // Walks from the back because erase shifts only the entries after i, which are already checked.
  // The unsigned i is tested before it is lowered, so the loop ends after index 0 and skips an
  // empty list.
  for (std::size_t i = list.size(); i-- > 0;) {
    const BranchAchievementConfig* row = tables != nullptr ? tables->GetBranchAchievementConfig(list[i]->id) : nullptr;
    // A goal without a config row passes here; SideTaskListItem::UpdateDate logs it and hides its
    // row.
    if (row != nullptr && !CheckTaskCategoryIsUnlock(level, row->taskCategory)) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

bool SideTaskContentView::CheckTaskCategoryIsUnlock(int level, TaskCategoryEnum category) {
  return TaskOrder::CheckTaskCategoryIsUnlock(level, category);
}

float SideTaskContentView::GetBranchAchievementProgressRatio(const AchievementData& data) {
  const BranchAchievementConfig* row = AchievementConfigMgr::INSTANCE != nullptr
                                           ? AchievementConfigMgr::INSTANCE->GetBranchAchievementConfig(data.id)
                                           : nullptr;
  // Keeps the division below from a zero total; such a goal counts as not started.
  if (row == nullptr || row->taskTotalProgress <= 0) {
    return 0.0f;
  }
  return static_cast<float>(data.currentProgress) / static_cast<float>(row->taskTotalProgress);
}

// Only appends, so Clear has to run before a second call or the old rows would stay beside the new
// ones.
void SideTaskContentView::UpdateTaskListView() {
  for (AchievementData* data : currentAchievementDataList) {
    Node& rowNode = MakeRow(rowTemplate);
    auto* row = rowNode.GetComponent<SideTaskListItem>();
    if (row == nullptr) {
      Log::Error("the side goal row template has no SideTaskListItem");
      rowNode.Destroy();
      continue;
    }
    row->SetParent(this);
    row->UpdateDate(data);
    sideTaskItemList.emplace_back(row);
  }
}

void SideTaskContentView::Clear() {
  currentAchievementDataList.clear();
  for (Handle<SideTaskListItem>& row : sideTaskItemList) {
    // A handle gives null when its row is already gone, so that row is skipped.
    if (SideTaskListItem* item = row.Get()) {
      item->GetNode().SetActive(false);
      item->GetNode().Destroy();
    }
  }
  sideTaskItemList.clear();
}

}  // namespace lk
