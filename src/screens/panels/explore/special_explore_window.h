#pragma once

#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"
#include "rules/records/enums/dish_type_enum.h"

namespace lk {

class Button;
class ExploreWindow;
class Label;
class LocalizationText;
class Node;

// The offer of a special expedition: for diamonds, a longer expedition that is sure to unlock a new dish of
// the area. The exploration window opens it when a set-out answers with one.
class SpecialExploreWindow : public WindowBase {
  LK_COMPONENT(SpecialExploreWindow)
 public:
  static constexpr int kPriceDiamond = 30;
  static constexpr int kNormalDishHours = 6;
  static constexpr int kSpecialDishHours = 8;

  void UpdateData(int areaId, DishTypeEnum dishTypeEnum, ExploreWindow* exploreWindow);
  void OnRefuseBtnClick();
  void OnConfirmBtnClick();

  void Bind(Binder& bind) override;
  void AddEvent() override;
  void RemoveEvent() override;

 private:
  Handle<Label> needTimeText;
  Handle<LocalizationText> studyBtnText;
  Handle<Button> refuseBtn;
  Handle<Button> confirmBtn;
  Handle<Node> boxImgCanvas;
  Handle<ExploreWindow> exploreWindow;
  int areaId = 0;
  DishTypeEnum dishTypeEnum = DishTypeEnum::NORMAL;
};

}  // namespace lk
