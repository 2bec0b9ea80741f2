#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/records/config/item_config.h"

namespace lk {

class Button;
class ExploreResultWindow;
class Image;
class Label;
class LocalizationText;
class Node;

// The result's face for a recipe page: the page, the dish it belongs to at its highest level, and a bar that
// fills from what was owned before to what is owned now.
class ExploreResultGetFormulaView : public Component {
  LK_COMPONENT(ExploreResultGetFormulaView)
 public:
  static constexpr int kDefaultFormulasNeeded = 3;
  static constexpr float kFillSeconds = 0.7f;
  static constexpr float kFillDelaySeconds = 0.7f;

  void UpdateData(ExploreResultWindow& parent, const ItemConfig& formulaItemConfig);
  void SetProgressBar(int curNum, int totalNum, int addNum);

  Image* ProgressFill() const { return progressBarFill.Get(); }

  void Bind(Binder& bind) override;

 private:
  Handle<Button> confirmBtn;
  Handle<Image> formulaImg;
  Handle<Image> maxLevelDishImg;
  Handle<LocalizationText> maxLevelDishName;
  Handle<Image> progressBarFill;
  Handle<Label> progressBarNumText;
  Handle<Label> progressBarAddNumText;
};

// The result's face for dishes and materials: one slot each, and the offer to receive them once more.
class ExploreResultNoFormulaView : public Component {
  LK_COMPONENT(ExploreResultNoFormulaView)
 public:
  static constexpr int kDoublePriceDiamond = 20;
  static constexpr int kCentredSlotCount = 2;
  static constexpr const char* DOUBLE_AD = "double_explore_reward_ad";

  void UpdateData(ExploreResultWindow& window, std::vector<ItemConfig> rewards);
  void OnAdDoubleBtnBeClick();
  void OnDiamondDoubleBtnClick();

  const std::vector<ItemConfig>& Rewards() const { return resultDataList; }
  const std::vector<Handle<Node>>& Slots() const { return itemGameObjList; }
  Button* DoubleBtn() const { return doubleBtn.Get(); }
  Button* DiamondBtn() const { return diamondBtn.Get(); }
  Button* ConfirmBtn() const { return confirmBtn.Get(); }

  void Bind(Binder& bind) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void AddItemToContainer(std::size_t index, const std::string& sprite, const ItemConfig& reward);
  void CheckAdAndShowButton();
  void Double(Button& pressed);
  void UpdateAllItemNumTextToDouble();

  ExploreResultWindow* parent = nullptr;
  Handle<Node> firstContainerRectTransform;
  std::vector<Handle<Node>> itemGameObjList;
  Handle<Button> confirmBtn;
  Handle<Button> doubleBtn;
  Handle<Button> diamondBtn;
  Handle<LocalizationText> diamondText;
  std::vector<ItemConfig> resultDataList;
  std::map<std::size_t, int> GameObjAndNumMap;
  bool doubled = false;
};

}  // namespace lk
