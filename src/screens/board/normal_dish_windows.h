#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "screens/board/dish_detail_window_base.h"

namespace lk {

class Button;
class Image;
class LocalizationText;
class Node;

// The window of a normal dish still being built: the time left, finishing at once for diamonds, and the sale.
// When the build ends (by time or paid) it gives way, once, to the window of the producing dish.
class NormalDishBuildingWindow : public DishDetailWindowBase {
  LK_COMPONENT(NormalDishBuildingWindow)
 public:
  void Bind(Binder& bind) override;
  void AddEvent() override;

 protected:
  void InitView() override;
  void CountDownRefresh() override;

 private:
  void OnFillUp();

  Handle<Image> dishImage;
  Handle<LocalizationText> timeText;
  Handle<LocalizationText> fullUpNumText;
  Handle<Button> fillUpBtn;
  Handle<Button> deleteBtn;
  bool reopened = false;
};

// The window of a producing normal dish: the portions it holds against its capacity, the time to the next and
// to a full dish, filling it at once for diamonds, and the sale.
class NormalDishProducingWindow : public DishDetailWindowBase {
  LK_COMPONENT(NormalDishProducingWindow)
 public:
  void Bind(Binder& bind) override;
  void AddEvent() override;
  // The time one portion takes, as the tip shows it.
  static std::string ProduceSeconds(int prodMs);

 protected:
  void InitView() override;
  void CountDownRefresh() override;

 private:
  void OnFillUp();

  Handle<Image> dishImage;
  Handle<LocalizationText> dishLvText;
  Handle<Image> processPreImage;
  Handle<LocalizationText> processPreText;
  Handle<LocalizationText> tipsText;
  Handle<LocalizationText> timeText;
  Handle<LocalizationText> fullUpNumText;
  Handle<Node> producing;
  Handle<Node> produced;
  Handle<Button> fillUpBtn;
  Handle<Button> deleteBtn;
};

}  // namespace lk
