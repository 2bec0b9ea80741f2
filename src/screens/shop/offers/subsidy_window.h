#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/handle.h"
#include "screens/shop/offers/offer_window.h"

namespace lk {

class Image;
class LocalizationText;

// Helps a player who ran short of coins: a grant that grows with his level, for an advertisement or diamonds.
class SubsidyWindow : public OfferWindow {
  LK_COMPONENT(SubsidyWindow)
 public:
  SubsidyWindow();

  // The coins offered at a player level.
  static int CoinsForLevel(int level);
  int AdGetCoinNum() const { return adGetCoinNum; }

  void Bind(Binder& bind) override;
  void Start() override;
  void OnDestroy() override;

 protected:
  Grant AdGrant() override;

 private:
  Handle<LocalizationText> coinText;
  Handle<LocalizationText> diamondBtnText;
  Handle<Image> lightImg;
  TweenHandle lightTween;
  int adGetCoinNum = 0;
};

}  // namespace lk
