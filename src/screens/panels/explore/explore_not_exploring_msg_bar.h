#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Button;
class ExploreWindow;
class Image;
class Label;
class LocalizationText;
struct ExploreAreaConfig;

// The bar under the map while no expedition exists: the picked area's name, price and duration, the dishes
// whose recipes it may give and its materials, and the set-out button. Until an area is picked it keeps the
// template's texts and the button does nothing.
class ExploreNotExploringMsgBar : public Component {
  LK_COMPONENT(ExploreNotExploringMsgBar)
 public:
  static constexpr const char* NEED_TIME_KEY = "explore_need_time";

  void SetParent(ExploreWindow* window) { parent = window; }
  void UpdateData(const ExploreAreaConfig& config);
  void OnSetOutBtnClick();

  const ExploreAreaConfig* ShowingArea() const { return curShowingExploringAreaData; }
  Button* SetOutBtn() const { return setOutBtn.Get(); }
  const std::vector<Handle<Image>>& DishImages() const { return canExploreNewDishImgList; }
  const std::vector<Handle<Image>>& MaterialImages() const { return canExploreMaterialImgList; }

  void Bind(Binder& bind) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetCanExploreNewDishImg(const ExploreAreaConfig& config);
  void SetCanExploreMaterialImg(const ExploreAreaConfig& config);

  ExploreWindow* parent = nullptr;
  Handle<LocalizationText> targetAreaName;
  Handle<Label> exploreNeedMoney;
  Handle<LocalizationText> exploreNeedTime;
  Handle<Node> dishImages;
  Handle<Node> materialImages;
  std::vector<Handle<Image>> canExploreNewDishImgList;
  std::vector<Handle<Image>> canExploreMaterialImgList;
  Handle<Button> setOutBtn;
  const ExploreAreaConfig* curShowingExploringAreaData = nullptr;
};

}  // namespace lk
