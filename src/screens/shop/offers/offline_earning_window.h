#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/handle.h"
#include "screens/shop/offers/offer_window.h"

namespace lk {

class Button;
class Image;
class LocalizationText;

// Welcomes a returning player with what the restaurant earned while he was away: taken once as it is, twice for
// diamonds, or three times after an advertisement. It has no way out but these three.
class OfflineEarningWindow : public OfferWindow {
  LK_COMPONENT(OfflineEarningWindow)
 public:
  OfflineEarningWindow();

  // Writes the amounts; the opener calls it right after the window opened.
  void UpdateData();
  void ReceiveButton();

  void Bind(Binder& bind) override;
  void AddEvent() override;
  void RemoveEvent() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  Grant AdGrant() override;
  Grant DiamondGrant() override;

 private:
  Handle<LocalizationText> numText;
  Handle<LocalizationText> guestNunText;
  Handle<LocalizationText> diamondText;
  Handle<Image> lightImg;
  Handle<Button> receiveBtn;
  TweenHandle lightTween;
};

}  // namespace lk
