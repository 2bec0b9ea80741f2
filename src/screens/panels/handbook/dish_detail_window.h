#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Button;
class GridLayout;
class Image;
class Label;
class LocalizationText;
class Node;
struct DishConfig;

// A dish's page: its name, description and picture, and one of three faces: every level's picture with the
// highest level reached (unlocked), the player level that unlocks it, or its recipe pages collected with a
// button to go exploring for more. The cookbook shows it as a panel; the stand-alone page wraps it.
class DishDetailWindow : public Component {
  LK_COMPONENT(DishDetailWindow)
 public:
  static constexpr int kExploreLevel = 15;
  static constexpr int kNormalColumns = 6;
  static constexpr int kSpecialColumns = 5;
  static constexpr int kSpecialHiddenPictures = 2;

  void UpdateView(const DishConfig* dish);
  void ExploreBtnClick();
  Button* GetExploreBtnForTutorial() const { return exploreBtn.Get(); }
  Button* BackBtn() const { return backBtn.Get(); }
  const DishConfig* Dish() const { return dishViewConfig; }
  const std::vector<Handle<Image>>& LevelPictures() const { return allLevelDishImgList; }
  Node* UnlockContent() const { return unlockContent.Get(); }
  Node* LockContent() const { return lockContent.Get(); }
  Node* ExploreUnlockContent() const { return exploreUnlockContent.Get(); }

  // What the explore and back buttons do after their own part: by default the cookbook's (close it, show its
  // list); the stand-alone page sets its own.
  std::function<void()> afterExplore;
  std::function<void()> onBack;

  void Bind(Binder& bind) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowAllLevelDishImg(const DishConfig& dish);
  void ShowExploreView(const DishConfig& dish);
  void BackBtnClick();

  Handle<LocalizationText> dishNameText;
  Handle<LocalizationText> dishDescText;
  Handle<Image> dishImage;
  Handle<Label> dishLvText;
  Handle<Button> backBtn;
  Handle<Button> exploreBtn;
  Handle<Node> unlockContent;
  Handle<Node> lockContent;
  Handle<Node> exploreUnlockContent;
  Handle<LocalizationText> unlockTipsText;
  Handle<Image> exploreSlider;
  Handle<Label> exploreNumText;
  Handle<Image> formulaImg;
  Handle<GridLayout> dishLayoutGroup;
  std::vector<Handle<Image>> allLevelDishImgList;
  const DishConfig* dishViewConfig = nullptr;
};

}  // namespace lk
