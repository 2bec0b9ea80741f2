#pragma once

#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Button;
class Image;
class Label;
class LocalizationText;
class Node;
struct DishInventoryData;
struct DishStudyData;

// One dish of the study tab: its study level, the harvest bonus now and at the next level, and the button that
// buys the next level; a locked dish tells how it is unlocked instead.
class DishStudyItem : public Component {
  LK_COMPONENT(DishStudyItem)
 public:
  void UpdateView(DishStudyData* record);
  void UpgradeBtnClick();
  Button* GetUpgradeBtnPosForTutorial() const { return upgradeBtn.Get(); }
  const DishStudyData* Record() const { return dishStudyConfig; }

  void Bind(Binder& bind) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  Handle<Label> levelText;
  Handle<Node> levelBg;
  Handle<Image> dishImg;
  Handle<Label> incomeText;
  Handle<Button> upgradeBtn;
  Handle<Label> upgradeNumText;
  Handle<LocalizationText> unlockTipsText;
  Handle<Node> maskImg;
  Handle<Node> unlockParent;
  Handle<Label> unlockLevelText;
  Handle<Node> exploreImg;
  Color maxLevelTipsColor{0.34f, 0.7f, 0.49f, 1.0f};
  Color tipsColor{0.48f, 0.27f, 0.15f, 1.0f};
  DishStudyData* dishStudyConfig = nullptr;
  // The service sorts its records again when asked for the list; the row finds its own again by dish.
  int dishId = -1;
};

// One dish of the stock tab with the portions held.
class CookbookInventoryItem : public Component {
  LK_COMPONENT(CookbookInventoryItem)
 public:
  void UpdateView(const DishInventoryData* entry);

  void Bind(Binder& bind) override;

 private:
  Handle<Image> dishImage;
  Handle<Label> numText;
};

}  // namespace lk
