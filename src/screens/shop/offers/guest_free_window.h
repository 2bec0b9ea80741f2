#pragma once

#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "screens/shop/offers/offer_window.h"

namespace lk {

class Image;
class LocalizationText;

// Offered when many guests are angry: after an advertisement, every order is filled without stock for a while.
// The opener hands over that grant (SetReward), which runs even when the advertisement ends after the window has
// gone, and may listen to onReceiveEvent and onCancelEvent; then it calls Init.
class GuestFreeWindow : public OfferWindow {
  LK_COMPONENT(GuestFreeWindow)
 public:
  GuestFreeWindow();

  Event<> onCancelEvent;
  Event<> onReceiveEvent;

  void SetReward(Grant reward) { rewardGrant = std::move(reward); }
  void Init();
  int AngryCnt() const { return angryCnt; }

  void Bind(Binder& bind) override;
  void Start() override;
  void OnCloseButton() override;

 protected:
  Grant AdGrant() override { return rewardGrant; }
  void AfterGrant() override;

 private:
  Handle<LocalizationText> pageContentText;
  Handle<LocalizationText> angryContentText;
  Handle<Image> adIconImage;
  Grant rewardGrant;
  int angryCnt = 0;
};

}  // namespace lk
