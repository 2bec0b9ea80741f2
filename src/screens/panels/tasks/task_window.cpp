/*
 * Runs the tabbed task window: it collects the pages, shows one at a time and keeps the badge
 * counts. Awake gathers the pages, and Start selects the first tab and fills the badges. Tab
 * changes pass through OnTabSelected to OnTagBtnClick, which tells each page whether it is
 * visible; a page builds itself when first shown. Rows mark a claimed reward on the window, and
 * Close reads that mark.
 */
#include "screens/panels/tasks/task_window.h"

#include <string>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "foundation/util/log.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "rules/online/sdk/sdk_mgr.h"
#include "rules/services/achievement_svr.h"
#include "screens/panels/tasks/task_window_content_view.h"

namespace lk {

LK_REGISTER_COMPONENT(TaskWindow);
LK_REGISTER_WINDOW(TaskWindow, "Prefab/Window/Task/TaskWindow");

Handle<TaskWindow> TaskWindow::instance;

void TaskWindow::Bind(Binder& bind) {
  TabbedWindow::Bind(bind);
  bind("mainTaskBadgeTips", mainTaskBadgeTips);
  bind("mainTaskFinishNumText", mainTaskFinishNumText);
  bind("sideTaskBadgeTips", sideTaskBadgeTips);
  bind("sideTaskFinishNumText", sideTaskFinishNumText);
  bind.Field("selected-text-color", selectedTextColor);
  bind.Field("unselect-text-color", unselectTextColor);
}

void TaskWindow::Awake() {
  instance = this;
  contentViewArr.clear();
  for (std::size_t i = 0; i < pages->ChildCount(); ++i) {
    auto* view = pages->Child(i).GetComponent<TaskWindowContentView>();
    if (view == nullptr) {
      Log::Error("task window page {0} has no content view", i);
    } else {
      view->SetParent(this);
    }
    // A page without a content view still gets its null entry, so that positions here keep
    // matching the tab indexes.
    contentViewArr.emplace_back(view);
  }
  // Runs last, so the pages are already collected if the base class selects a tab.
  TabbedWindow::Awake();
}

void TaskWindow::Start() {
  // Set before the first selection, because OnTabSelected passes nothing on to the pages until
  // then.
  started = true;
  InitTagButtonArr();
  RefreshMainTaskFinishNumBadge();
  RefreshSideTaskFinishNumBadge();
}

void TaskWindow::InitTagButtonArr() {
  tagButtonArrLength = static_cast<int>(TabCount());
  // The current index starts at -1, so 0 counts as a change and the first page is really set up.
  OnTagBtnClick(0);
}

void TaskWindow::OnTabSelected(std::size_t index) {
  ShowTabLabels(index);
  // Before the window starts the tabs only light up; the first page is set up when the window starts.
  if (started) {
    OnTagBtnClick(static_cast<int>(index));
  }
}

void TaskWindow::OnTagBtnClick(int tagIndex) {
  // Ends the round trip with SelectTab. OnTagBtnClick(1) stores 1 and calls SelectTab(1);
  // OnTabSelected(1) calls back with 1, which returns here, and the first call goes on to the
  // pages. Storing the index after SelectTab would let the two call each other again.
  if (tagIndex == currentSelectTagIndex) {
    return;
  }
  currentSelectTagIndex = tagIndex;
  if (SelectedTab() != static_cast<std::size_t>(tagIndex)) {
    SelectTab(static_cast<std::size_t>(tagIndex));  // comes back here with the index already stored
  }
  // Pages other than the selected one are told too, which is what hides the previous page.
  for (std::size_t j = 0; j < contentViewArr.size(); ++j) {
    if (TaskWindowContentView* view = contentViewArr[j].Get()) {
      view->UpdateVisible(static_cast<int>(j) == tagIndex);
    }
  }
}

void TaskWindow::ShowTabLabels(std::size_t selectedIndex) {
  for (std::size_t i = 0; i < tabs->ChildCount(); ++i) {
    // A tab without this label node or its Label component is skipped and keeps its look.
    if (Node* label = tabs->Child(i).FindDeep("btnText")) {
      if (auto* text = label->GetComponent<Label>()) {
        text->SetColor(i == selectedIndex ? selectedTextColor : unselectTextColor);
      }
    }
  }
}

// Null for an index out of range, a page without a content view or one already destroyed, so
// callers must check.
TaskWindowContentView* TaskWindow::ContentView(std::size_t index) const {
  return index < contentViewArr.size() ? contentViewArr[index].Get() : nullptr;
}

namespace {

void ShowBadge(Node& badge, LocalizationText& text, int count) {
  badge.SetActive(count > 0);
  // At zero the old number stays in the text, unseen because the badge is hidden.
  if (count > 0) {
    text.SetText(std::to_string(count));
  }
}

}  // namespace

void TaskWindow::RefreshMainTaskFinishNumBadge() {
  const int count = AchievementSvr::INSTANCE != nullptr
                        ? AchievementSvr::INSTANCE->GetFinishedCountByType(AchievementTypeEnum::MAIN)
                        : 0;
  ShowBadge(*mainTaskBadgeTips, *mainTaskFinishNumText, count);
}

void TaskWindow::RefreshSideTaskFinishNumBadge() {
  const int count = AchievementSvr::INSTANCE != nullptr
                        ? AchievementSvr::INSTANCE->GetFinishedCountByType(AchievementTypeEnum::BRANCH)
                        : 0;
  ShowBadge(*sideTaskBadgeTips, *sideTaskFinishNumText, count);
}

void TaskWindow::Close() {
  // A second call while the window is closing or removed stops here, so one window asks for its
  // advertisement only once.
  if (IsClosing() || IsRemoved()) {
    return;
  }
  TabbedWindow::Close();
  // Checked after the base class has begun closing, and only a window in which a reward was
  // claimed gets here.
  if (hasReceiveReward && SdkMgr::INSTANCE != nullptr) {
    SdkMgr::INSTANCE->ShowFullScreenAdOrRewardAd(FULL_SCREEN_AD, REWARD_AD, nullptr);
  }
}

}  // namespace lk
