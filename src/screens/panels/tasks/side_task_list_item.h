#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/records/config/item_config.h"
#include "screens/panels/tasks/task_row_view.h"

namespace lk {

class LocalizationText;
class SideTaskContentView;
struct AchievementData;
struct BranchAchievementConfig;

// One side goal: picture, title, what to do, progress, reward, and a button that opens where the goal is worked
// on (or looks up the dish), claims the reward, or is gone once claimed.
class SideTaskListItem : public Component {
  LK_COMPONENT(SideTaskListItem)
 public:
  void SetParent(SideTaskContentView* page);
  void UpdateDate(AchievementData* data);
  void UpdateView();
  void SetTaskIcon();
  void OnActionBtnClick();

  const AchievementData* Data() const { return achievementData; }

  void Bind(Binder& bind) override;
  void Awake() override;

 private:
  TaskRowView view;
  Handle<LocalizationText> describeText;

  AchievementData* achievementData = nullptr;
  const BranchAchievementConfig* achievementConfig = nullptr;
  Handle<SideTaskContentView> parent;
  ItemConfig rewardItem;
};

}  // namespace lk
