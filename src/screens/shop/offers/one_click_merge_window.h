#pragma once

#include "engine/scene/handle.h"
#include "screens/shop/offers/offer_window.h"

namespace lk {

class Label;
class LocalizationText;
class Node;

// Starts the one-click merge: free once a day, else for diamonds or an advertisement, and merges at once. Which
// group it offers is decided when it opens.
class OneClickMergeWindow : public OfferWindow {
  LK_COMPONENT(OneClickMergeWindow)
 public:
  OneClickMergeWindow();

  void UpdateData();
  void CheckShouldShowAdBtnAndUnderTipsText();
  void FreeButton();

  void Bind(Binder& bind) override;
  void AddEvent() override;
  void RemoveEvent() override;
  void Start() override;

 protected:
  Grant AdGrant() override;
  Grant DiamondGrant() override;
  bool PayDiamonds() override;

 private:
  Handle<LocalizationText> areYouSureText;
  Handle<LocalizationText> underTipsText;
  Handle<Node> freeObj;
  Handle<Node> notFreeObj;
  Handle<Button> freeBtn;
  Handle<Label> btnDiamondText;
};

}  // namespace lk
