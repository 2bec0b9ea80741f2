#pragma once

#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"

namespace lk {

class Button;
class Image;
class Label;
class LocalizationText;
class Node;
struct DrinkConfig;

// One drink in the machine's window: its picture and stock, or the level that unlocks it. A tap on an unlocked
// drink opens its stock window.
class DrinkWindowItem : public Component, public IPointerClickHandler {
  LK_COMPONENT(DrinkWindowItem)
 public:
  static constexpr const char* COUNT_SPRITE = "texture/ui/pill_jade";
  static constexpr const char* LACK_SPRITE = "texture/ui/pill_red";

  void Bind(Binder& bind) override;
  void OnDestroy() override;
  void OnPointerClick(PointerEvent& event) override;

  void Init(const DrinkConfig* config);
  void Refresh();
  bool Unlocked() const { return unlock; }

  Event<> onClickEvent;

 private:
  void OnLevelChange(int) { Refresh(); }
  void OnInventoryChange(int drinkId, int);

  const DrinkConfig* drinkConfig = nullptr;
  Handle<Image> lackImg;
  Handle<Image> drinkImg;
  Handle<Image> drinkMaskImg;
  Handle<Image> countBgImg;
  Handle<Label> countText;
  bool unlock = false;
  bool listening = false;
};

// Every drink of the machine with its stock or its unlock level.
class DrinkMachineWindow : public WindowBase {
  LK_COMPONENT(DrinkMachineWindow)
 public:
  void Bind(Binder& bind) override;
  void Start() override;
  void OnDestroy() override;

  DrinkWindowItem* GetFirstItemForTutorial() const;
  const std::vector<Handle<DrinkWindowItem>>& Items() const { return drinkWindowItemGameObjList; }

 private:
  Handle<Node> layoutTran;
  std::vector<Handle<DrinkWindowItem>> drinkWindowItemGameObjList;
};

// Buys 50 to 500 units of one drink for coins; every purchase is followed by the bargaining game.
class DrinkStockWindow : public WindowBase {
  LK_COMPONENT(DrinkStockWindow)
 public:
  static constexpr int STEP = 50;
  static constexpr int MIN_COUNT = 50;
  static constexpr int MAX_COUNT = 500;
  static constexpr int FIRST_COUNT = 250;

  void Bind(Binder& bind) override;
  void OnCloseButton() override { CloseBtn(); }

  void Init(const DrinkConfig* config);
  void BuyBtn();
  void IncreaseBtn();
  void ReduceBtn();
  void CloseBtn();
  void BlockBtnInputExceptBuyBtnForTutorial() { btnBlockInputExceptBuyBtnForTutorial = true; }
  Button* GetBuyBtnForTutorial() const { return buyBtn.Get(); }
  int BuyCount() const { return buyCount; }

 private:
  void BuyCntInit();
  void LanguageText();
  void RefreshText();

  Handle<LocalizationText> stockBtnText;
  Handle<Label> priceText;
  Handle<Label> costText;
  Handle<Label> countText;
  Handle<Button> buyBtn;
  Handle<Button> increaseBtn;
  Handle<Button> reduceBtn;
  Handle<Image> iconImg;
  const DrinkConfig* drinkConfig = nullptr;
  int buyCount = FIRST_COUNT;
  bool btnBlockInputExceptBuyBtnForTutorial = false;
  bool wired = false;
  std::string countStr;
  std::string costStr;
};

// Replaces every "{1}" of a template text.
std::string FillOne(const std::string& text, const std::string& value);

}  // namespace lk
