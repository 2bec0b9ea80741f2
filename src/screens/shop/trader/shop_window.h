#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"

namespace lk {

class Button;
class LocalizationText;
class Node;
class ShopItem;

// The trader's shop: his deals with the time to his next change of goods, a paid refresh (diamonds, or an
// advertisement while one is ready) and one more deal slot for diamonds. It redraws after each of its own
// changes; an hourly change while it is open only restarts the countdown, and the rows keep the deals they show
// until the next redraw. Closing it may show a full-screen advertisement.
class ShopWindow : public WindowBase {
  LK_COMPONENT(ShopWindow)
 public:
  // The shop window open now, or null; the deal rows redraw it after a trade.
  static inline ShopWindow* instance = nullptr;

  void UpdateView();
  void Refresh();
  void OnEachRefresh(int ms);
  void CheckItem(std::size_t num);
  void CheckShouldShowAdBtn();

  void OnCloseBtnClick();
  void UpdateAtDiamondBtnClick();
  void UpdateAtAdBtnClick();
  void AddShopItemBtnClick();
  // The base close, then the close advertisement; a close by other means shows none.
  void CloseShop();

  // For the level-10 tutorial.
  ShopItem* GetFirstItemForTutorial() const;
  glm::vec3 GetUpdateBtnPosForTutorial() const;
  void CloseForTuroial() { CloseShop(); }

  const std::vector<Handle<ShopItem>>& Rows() const { return shopItemList; }
  int AddItemWantDiamondNum() const { return addItemWantDiamondNum; }

  void Bind(Binder& bind) override;
  void AddEvent() override;
  void RemoveEvent() override;
  void Start() override;
  void OnDestroy() override;
  void OnCloseButton() override { OnCloseBtnClick(); }

 private:
  Handle<Button> updateAtDiamondBtn;
  Handle<Button> updateAtAdBtn;
  Handle<Button> addShopItemBtn;
  Handle<LocalizationText> updateAtDiamondText;
  Handle<LocalizationText> countDownTxt;
  Handle<LocalizationText> addItemWantDiamondNumText;
  Handle<Node> content;
  int updateWantDiamondNum = 0;
  int addItemWantDiamondNum = 0;
  std::vector<Handle<ShopItem>> shopItemList;
};

}  // namespace lk
