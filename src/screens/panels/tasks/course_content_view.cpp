/*
 * Lists achievements still to reach, followed by those reached, newest first, and leaves out the
 * one entry that the banner stands for. Init subscribes and fills the view; each reward event then
 * drops the rows and rebuilds them from fresh service data. The reached list is a member shared by
 * the steps, so UpdateData must run before UpdateCourseListView, which also derives the unreached
 * achievements from it. The banner's name is set only in Init.
 */
#include "screens/panels/tasks/course_content_view.h"

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "foundation/util/log.h"
#include "presentation/ui/localization_text.h"
#include "rules/events/achievement_event.h"
#include "rules/services/achievement_config_mgr.h"
#include "rules/services/achievement_svr.h"
#include "screens/panels/tasks/course_list_item.h"
#include "screens/panels/tasks/task_order.h"

namespace lk {

LK_REGISTER_COMPONENT(CourseContentView);

void CourseContentView::Bind(Binder& bind) {
  TaskWindowContentView::Bind(bind);
  bind("bannerSeal", bannerSeal);
  bind("lastAchievementNameText", lastAchievementNameText);
  bind.Field("row", rowTemplate);
  bind.Field("sub-row", subRowTemplate);
}

void CourseContentView::Init() {
  AddEvent();
  UpdateBanner();
  UpdateData();
  UpdateCourseListView();
}

// Main and branch rewards both lead to the same full rebuild, as either can change the reached
// list.
void CourseContentView::AddEvent() {
  AchievementEvent::RECEIVE_MAIN_ACHIEVEMENT_REWARD_EVENT.Add(this, &CourseContentView::Refresh);
  AchievementEvent::RECEIVE_BRANCH_ACHIEVEMENT_REWARD_EVENT.Add(this, &CourseContentView::Refresh);
}

void CourseContentView::RemoveEvent() {
  AchievementEvent::RECEIVE_MAIN_ACHIEVEMENT_REWARD_EVENT.RemoveOwner(this);
  AchievementEvent::RECEIVE_BRANCH_ACHIEVEMENT_REWARD_EVENT.RemoveOwner(this);
}

void CourseContentView::Refresh() {
  // The old rows must go first, because UpdateCourseListView appends and would otherwise show the
  // list twice.
  Clear();
  UpdateData();
  UpdateCourseListView();
}

void CourseContentView::UpdateBanner() {
  const MainAchievementConfig* last =
      AchievementConfigMgr::INSTANCE != nullptr ? AchievementConfigMgr::INSTANCE->GetLastAchievementConfig() : nullptr;
  if (last != nullptr) {
    lastAchievementNameText->SetKeyWithParam(last->title);
  }
}

// Takes a new sorted list from the service; without the service the list becomes empty and no
// reached rows are made.
void CourseContentView::UpdateData() {
  reachedAchievementDataList = AchievementSvr::INSTANCE != nullptr
                                   ? TaskOrder::NewestFirst(AchievementSvr::INSTANCE->GetReachedAchievementDataList())
                                   : std::vector<AchievementData>{};
}

std::vector<const MainAchievementConfig*> CourseContentView::GetUnReachMainAchievementConfigList() const {
  if (AchievementConfigMgr::INSTANCE == nullptr) {
    return {};
  }
  return TaskOrder::UnreachedMainAchievements(AchievementConfigMgr::INSTANCE->GetAllMainAchievement(),
                                              reachedAchievementDataList);
}

void CourseContentView::UpdateCourseListView() {
  std::vector<const MainAchievementConfig*> unreached = GetUnReachMainAchievementConfigList();
  // A copy, because an entry may be erased below while the member must stay complete.
  std::vector<AchievementData> reached = reachedAchievementDataList;
  if (unreached.empty()) {
    // Every main achievement reached: the banner is sealed and names the newest entry, so the list leaves it out.
    bannerSeal->SetActive(true);
    // With A, B and C reached, newest first, and nothing left to reach, the rows are B and C. The
    // check covers an empty list, where there is no first element to erase.
    if (!reached.empty()) {
      reached.erase(reached.begin());
    }
  } else {
    // The banner names the last main achievement, which the unreached list holds first.
    bannerSeal->SetActive(false);
    // With M9 and M8 unreached, in that order, M9 is left to the banner and the rows are M8 and
    // then the reached entries.
    unreached.erase(unreached.begin());
  }
  auto make = [this](const std::string& path) -> CourseListItem* {
    Node& rowNode = MakeRow(path);
    auto* row = rowNode.GetComponent<CourseListItem>();
    if (row == nullptr) {
      Log::Error("course row template {0} has no CourseListItem", path);
      // The node already exists at this point, so it is destroyed rather than left as a blank row;
      // the callers skip the entry on nullptr.
      rowNode.Destroy();
      return nullptr;
    }
    courseItemList.emplace_back(row);
    return row;
  };
  for (const MainAchievementConfig* row : unreached) {
    if (CourseListItem* item = make(rowTemplate)) {
      item->UpdateUnReachData(*row);
    }
  }
  const AchievementConfigMgr* tables = AchievementConfigMgr::INSTANCE;
  for (const AchievementData& data : reached) {
    // Reached entries mix both kinds, so the template is chosen for each one; an id not known as a
    // main achievement gets the sub-row.
    const bool isMain = tables != nullptr && tables->IsMainAchievement(data.id);
    if (CourseListItem* item = make(isMain ? rowTemplate : subRowTemplate)) {
      item->UpdateData(data);
    }
  }
}

void CourseContentView::Clear() {
  for (Handle<CourseListItem>& row : courseItemList) {
    // A row may have been destroyed elsewhere, in which case its handle gives null and there is
    // nothing to remove.
    if (CourseListItem* item = row.Get()) {
      // Hidden before it is destroyed, so the old row is out of sight even if the node is removed
      // only later.
      item->GetNode().SetActive(false);
      item->GetNode().Destroy();
    }
  }
  courseItemList.clear();
}

}  // namespace lk
