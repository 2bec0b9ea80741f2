#pragma once

#include <functional>
#include <vector>

#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"
#include "rules/records/config/item_config.h"

namespace lk {

class Button;
class Image;
class LocalizationText;
struct AchievementData;
struct MainAchievementConfig;

// Celebrates a main achievement whose tasks are all claimed. Filling it claims the achievement (its reward is in
// the balance at once and the restaurant moves on); it shows the previous and the new achievement with their
// dates, and its button sends the reward flying and starts the dining room's move to the new scene.
class ReachAchievementWindow : public WindowBase {
  LK_COMPONENT(ReachAchievementWindow)
 public:
  static constexpr float kLightTurnSeconds = 4.0f;

  void UpdateData(const AchievementData& newAchievementData, Action onClose);
  void OnRewardBtnClick();

  void Bind(Binder& bind) override;
  void Start() override;

  // A local date "yyyy.MM.dd".
  static std::string FormatDate(std::int64_t ms);

 private:
  Handle<Node> lightImage;
  Handle<Image> oldAchievementBadgeImg;
  Handle<LocalizationText> oldAchievementTitleText;
  Handle<LocalizationText> oldAchievementTimeText;
  Handle<Image> newAchievementBadgeImg;
  Handle<LocalizationText> newAchievementTitleText;
  Handle<LocalizationText> newAchievementTimeText;
  Handle<Image> sceneIcon;
  Handle<Image> rewardIcon;
  Handle<LocalizationText> rewardNumText;
  Handle<Button> getRewardBtn;

  std::vector<ItemConfig> rewardItemList;
  const MainAchievementConfig* newAchievementConfig = nullptr;
  Action closeCallback;
  ItemConfig rewardItem;
  bool filled = false;
  bool rewardShown = false;
};

}  // namespace lk
