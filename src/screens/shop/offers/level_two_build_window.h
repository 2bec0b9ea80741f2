#pragma once

#include "engine/scene/handle.h"
#include "screens/shop/offers/offer_window.h"

namespace lk {

class Label;
class LocalizationText;

// Starts the level-two build for diamonds or an advertisement.
class LevelTwoBuildWindow : public OfferWindow {
  LK_COMPONENT(LevelTwoBuildWindow)
 public:
  LevelTwoBuildWindow();

  void UpdateData() { CheckAdButton(); }

  void Bind(Binder& bind) override;
  void Start() override;

 protected:
  Grant AdGrant() override;
  // The service starts the boost as it takes the diamonds.
  Grant DiamondGrant() override { return nullptr; }
  bool PayDiamonds() override;

 private:
  Handle<LocalizationText> areYouSureText;
  Handle<Label> btnDiamondText;
};

}  // namespace lk
