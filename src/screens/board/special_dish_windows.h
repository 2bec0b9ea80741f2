#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "presentation/ui/tile_windows.h"
#include "screens/board/dish_detail_window_base.h"

namespace lk {

class Button;
class Image;
class LocalizationText;
class MergeTile;
class Node;
class SpecialDishBuildingWindow;
struct MaterialConditionConfig;
struct MaterialConfig;

// One material a special dish needs before it is built: owned against needed, and the diamonds that buy what
// is missing. A tap on the row shows the material.
class SpecialDishBuildingWindowItem : public Component {
  LK_COMPONENT(SpecialDishBuildingWindowItem)
 public:
  void Bind(Binder& bind) override;
  void Awake() override;
  void UpdateData(SpecialDishBuildingWindow& owner, const MaterialConditionConfig& condition);
  void Refresh();
  int TotalCostDiamond() const { return totalCostDiamond; }
  int LackNum() const { return lackNum; }

 private:
  void OnBuy();
  void OnRowTap();

  Handle<Image> materialImage;
  Handle<LocalizationText> progressText;
  Handle<LocalizationText> statusText;
  Handle<Button> statusButton;
  Handle<LocalizationText> diamondNumText;
  Handle<Button> rowButton;
  Handle<SpecialDishBuildingWindow> window;
  int materialId = 0;
  int needNum = 0;
  int totalCostDiamond = 0;
  int lackNum = 0;
};

// The window of a special dish waiting for its materials: one row per material, buying the missing ones singly
// or all at once for diamonds, or all by a rewarded advertisement, and the build once everything is there.
class SpecialDishBuildingWindow : public DishDetailWindowBase, public ISpecialDishBuildingWindow {
  LK_COMPONENT(SpecialDishBuildingWindow)
 public:
  static constexpr const char* AD_ID = "free_get_special_dish_need_material_ad";

  void UpdateData(Component& mergeTile) override;
  using DishDetailWindowBase::UpdateData;
  void Bind(Binder& bind) override;
  void AddEvent() override;
  void RemoveEvent() override;
  void RefreshCanBuild();
  void RefreshItem();
  // Whether presses on the rows still count: the window is open, not building, and its tile holds its dish.
  bool RowsActive();

 protected:
  bool ShowsBanner() const override { return false; }
  void InitView() override;
  void CountDownRefresh() override {}

 private:
  void LanguageText();
  void UpdateItemView();
  void OnBuild();
  void OnAd();
  void OnDiamond();
  void TopUpMaterials();

  Handle<MergeTile> mergeTile;
  Handle<LocalizationText> diamondReviveText;
  Handle<LocalizationText> adReviveText;
  Handle<LocalizationText> buildText;
  std::vector<Handle<SpecialDishBuildingWindowItem>> materialList;
  Handle<Button> adButton;
  Handle<Button> diamondButton;
  Handle<Button> makeButton;
  int totalDiamondCost = 0;
  bool building = false;
  bool adPending = false;
};

// One material of a special dish's next level: owned against needed, the owned number in orange while short.
class SpecialDishProducingWindowItem : public Component {
  LK_COMPONENT(SpecialDishProducingWindowItem)
 public:
  void Bind(Binder& bind) override;
  void Awake() override;
  void UpdateData(const MaterialConditionConfig& condition);

 private:
  Handle<Image> materialImage;
  Handle<LocalizationText> numText;
  Handle<Button> rowButton;
  int materialId = 0;
};

// The window of a producing special dish, in two tabs: the detail (portions, time, filling at once for diamonds)
// and the level-up (the materials of the next level and the level-up itself).
class SpecialDishProducingWindow : public DishDetailWindowBase {
  LK_COMPONENT(SpecialDishProducingWindow)
 public:
  void Bind(Binder& bind) override;
  void AddEvent() override;
  void RemoveEvent() override;
  void ShowDetailTab();
  void ShowLevelUpTab();

 protected:
  bool ShowsBanner() const override { return false; }
  void InitView() override;
  void CountDownRefresh() override;

 private:
  void LanguageText();
  void RefreshReachCapacity();
  void RefreshItem();
  void RefreshCanLevelUp();
  void UpdateItemView();
  void OnLevelUp();
  void OnFillUp();

  Handle<Button> detailSelectedButton;
  Handle<Button> detailUnselectedButton;
  Handle<Node> detailLayout;
  Handle<LocalizationText> dishLvText;
  Handle<LocalizationText> tipsText;
  Handle<LocalizationText> fillUpNumText;
  Handle<Image> dishImage;
  Handle<Image> progressPreImage;
  Handle<LocalizationText> progressPreText;
  Handle<LocalizationText> timeText;
  Handle<Node> timeImage;
  Handle<Button> fillUpButton;
  Handle<Node> fullImage;
  Handle<Button> levelUpSelectedButton;
  Handle<Button> levelUpUnselectedButton;
  Handle<Node> levelUpLayout;
  Handle<Node> levelUpCondition;
  std::vector<Handle<SpecialDishProducingWindowItem>> materialList;
  Handle<Button> levelUpButton;
  Handle<Image> levelUpImage;
  Handle<LocalizationText> levelUpText;
};

}  // namespace lk
