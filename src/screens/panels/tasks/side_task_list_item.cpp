/*
 * Fills one side goal row and answers its button. UpdateDate stores the goal and looks up its
 * config row, then UpdateView passes both to the shared TaskRowView. A click goes by the goal's
 * status: an unfinished goal leads to where it is worked on, a finished one is claimed through
 * AchievementSvr and celebrated in FinishSideTaskWindow, and a received one does nothing.
 */
#include "screens/panels/tasks/side_task_list_item.h"

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/util/log.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/achievement_config_mgr.h"
#include "rules/services/achievement_svr.h"
#include "screens/panels/handbook/cookbook.h"
#include "screens/panels/tasks/finish_side_task_window.h"
#include "screens/panels/tasks/side_task_content_view.h"
#include "screens/panels/tasks/task_row_parts.h"
#include "screens/panels/tasks/task_window.h"

namespace lk {

LK_REGISTER_COMPONENT(SideTaskListItem);

void SideTaskListItem::Bind(Binder& bind) {
  view.Bind(bind);
  bind("describeText", describeText);
}

void SideTaskListItem::Awake() { view.actionBtn->onClick.Add(this, &SideTaskListItem::OnActionBtnClick); }

void SideTaskListItem::SetParent(SideTaskContentView* page) { parent = page; }

// Keeps the pointer, not a copy, so the record must outlive the row's use of it. Without a config
// row the item hides itself and never reaches UpdateView, which reads both pointers unchecked.
void SideTaskListItem::UpdateDate(AchievementData* data) {
  achievementData = data;
  achievementConfig = data != nullptr && AchievementConfigMgr::INSTANCE != nullptr
                          ? AchievementConfigMgr::INSTANCE->GetBranchAchievementConfig(data->id)
                          : nullptr;
  if (achievementConfig == nullptr) {
    Log::Error("side goal {0} has no row", data != nullptr ? data->id : 0);
    GetNode().SetActive(false);
    return;
  }
  UpdateView();
}

void SideTaskListItem::UpdateView() {
  SetTaskIcon();
  // Only the first reward of the list is shown, or a default ItemConfig when the list is empty. It
  // is kept in the member so that the click celebrates the same reward the row displays.
  rewardItem = achievementConfig->rewardList.empty() ? ItemConfig{} : achievementConfig->rewardList.front();
  view.titleText->SetKeyWithParam(achievementConfig->title);
  describeText->SetKeyWithParam(achievementConfig->description);
  view.Show(SideTaskContentView::GetBranchAchievementProgressRatio(*achievementData), achievementData->currentProgress,
            achievementConfig->taskTotalProgress, rewardItem,
            achievementData->status == AchievementStatusEnum::RECEIVED,
            achievementData->status == AchievementStatusEnum::FINISH,
            achievementConfig->taskCategory == TaskCategoryEnum::DISH ? "task_btn_detail" : "task_btn_go");
}

void SideTaskListItem::SetTaskIcon() {
  const std::string sprite = TaskRowParts::SideTaskIcon(*achievementConfig);
  if (!sprite.empty()) {
    view.icon->SetSprite(sprite);
  }
}

namespace {

// Opens the window where a goal is worked on over the task window; false when that window is not in the game.
bool OpenOver(const char* typeName) {
  // Looks the name up first, so a window that is not registered gives a warning and is not
  // requested from WindowMgr.
  if (WindowMgr::INSTANCE == nullptr || WindowRegistry::Find(typeName) == nullptr) {
    Log::Warning("no window {0} to lead the side goal to", typeName);
    return false;
  }
  return WindowMgr::INSTANCE->ShowByName(typeName) != nullptr;
}

}  // namespace

void SideTaskListItem::OnActionBtnClick() {
  if (achievementData == nullptr || achievementConfig == nullptr) {
    return;
  }
  // Icon, title, reward and diamond balance are copied into locals before the claim. The
  // claimed-reward event makes the page's Refresh destroy its rows, this one included, so after
  // the claim no member of this object may be touched.
  const std::string sprite = view.icon->SpriteName();
  const std::string title = view.titleText->Text();
  switch (achievementData->status) {
    case AchievementStatusEnum::UNFINISHED:
      switch (achievementConfig->taskCategory) {
        case TaskCategoryEnum::DISH:
          if (WindowMgr::INSTANCE != nullptr) {
            if (auto* cookbook = dynamic_cast<Cookbook*>(WindowMgr::INSTANCE->ShowByName("Cookbook"))) {
              cookbook->ShowDishHandbookList();  // on the dishes, not the guests it opens on by itself
            }
          }
          return;
        case TaskCategoryEnum::EXPLORE: OpenOver("ExploreWindow"); return;
        case TaskCategoryEnum::BUSINESS_SKILL: OpenOver("BusinessSkillWindow"); return;
        case TaskCategoryEnum::EXCHANGE: OpenOver("ShopWindow"); return;
        default:
          // Categories without a case above, such as GUEST, are worked on outside the task window,
          // so it just closes.
          if (SideTaskContentView* page = parent.Get()) {
            page->CloseTaskWindow();
          }
          return;
      }
    case AchievementStatusEnum::FINISH: {
      // Read before the claim, so it is the balance without this reward.
      const int diamonds = UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetDiamond() : 0;
      const ItemConfig reward = rewardItem;
      // A refused claim stops here: no celebration, and the window is not marked as having given a
      // reward.
      if (AchievementSvr::INSTANCE == nullptr ||
          !AchievementSvr::INSTANCE->ReceiveBranchAchievementReward(achievementData->id, true)) {
        return;
      }
      // Reached through the static handle and not through parent, as this row may be gone by now.
      // The mark makes TaskWindow::Close ask for an advertisement.
      if (TaskWindow* window = TaskWindow::instance.Get()) {
        window->SetHasReceiveReward();
      }
      if (WindowMgr::INSTANCE != nullptr) {
        if (auto* window = WindowMgr::INSTANCE->Show<FinishSideTaskWindow>()) {
          window->UpdateView(sprite, title, reward, diamonds);
        }
      }
      return;
    }
    case AchievementStatusEnum::RECEIVED: return;
  }
}

}  // namespace lk
