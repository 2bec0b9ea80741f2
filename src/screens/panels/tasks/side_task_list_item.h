#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/records/config/item_config.h"

namespace lk {

class Button;
class Image;
class LocalizationText;
class Node;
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
  Handle<Image> icon;
  Handle<LocalizationText> titleText;
  Handle<LocalizationText> describeText;
  Handle<Node> progressBarBgImg;
  Handle<Node> progressBarFillImg;
  Handle<LocalizationText> progressText;
  Handle<Button> actionBtn;
  Handle<Image> actionBtnBg;
  Handle<LocalizationText> actionBtnText;
  Handle<Node> rewardGotText;
  Handle<Image> rewardIcon;
  Handle<LocalizationText> rewardNumText;
  Handle<Node> mask;
  std::string redBtnSprite = "texture/ui/btn_red";
  std::string orangeBtnSprite = "texture/ui/btn_gold";

  AchievementData* achievementData = nullptr;
  const BranchAchievementConfig* achievementConfig = nullptr;
  Handle<SideTaskContentView> parent;
  ItemConfig rewardItem;
};

}  // namespace lk
