/*
 * Carries the common course of a reward offer: an advertisement button and a diamond button, each
 * leading to a grant and then to AfterGrant. Subclasses supply the terms, the grants and the
 * closing step. The granted flag is shared with the advertisement, which may end after the window
 * has gone, so the grant must not lean on the window, while AfterGrant runs only on one that is
 * still there and interactable.
 */
#include "screens/shop/offers/offer_window.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/util/log.h"
#include "presentation/ui/window_mgr.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/online/sdk/sdk_mgr.h"
#include "rules/records/config/game_config.h"
#include "rules/records/profile/user_svr.h"
#include "screens/shop/offers/reward_ad.h"

namespace lk {

void OfferWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  // A window may lack either button, which is why each use below checks for null.
  bind.Optional("adBtn", adBtn);
  bind.Optional("diamondBtn", diamondBtn);
}

void OfferWindow::AddEvent() {
  if (Button* button = adBtn.Get()) {
    button->onClick.Add(this, &OfferWindow::OnAdButton);
  }
  if (Button* button = diamondBtn.Get()) {
    button->onClick.Add(this, &OfferWindow::OnDiamondButton);
  }
}

void OfferWindow::RemoveEvent() {
  for (Button* button : {adBtn.Get(), diamondBtn.Get()}) {
    if (button != nullptr) {
      button->onClick.RemoveOwner(this);
    }
  }
}

void OfferWindow::SendShowPage() const { AnalysisMgr::SendShowRewardPageEvent(terms.event); }

void OfferWindow::CheckAdButton() {
  const bool ready = RewardAd::Ready(terms.adId);
  if (Button* button = adBtn.Get()) {
    button->GetNode().SetActive(ready);
  }
  if (ready) {
    AnalysisMgr::SendShowRewardAdBtnEvent(terms.event);
  }
  if (Button* button = diamondBtn.Get()) {
    switch (terms.diamondShown) {
      case OfferTerms::DiamondShown::ALWAYS: button->GetNode().SetActive(true); break;
      // Diamonds as the fallback: the button shows exactly when no advertisement is ready.
      case OfferTerms::DiamondShown::WITHOUT_AD: button->GetNode().SetActive(!ready); break;
      case OfferTerms::DiamondShown::NEVER: button->GetNode().SetActive(false); break;
    }
  }
}

void OfferWindow::ShowBanner() const {
  if (!terms.bannerId.empty() && SdkMgr::INSTANCE != nullptr) {
    SdkMgr::INSTANCE->ShowBannerAd(terms.bannerId, nullptr);
  }
}

void OfferWindow::CloseOffer() {
  if (!Interactable()) {
    return;
  }
  if (!terms.bannerId.empty() && SdkMgr::INSTANCE != nullptr) {
    SdkMgr::INSTANCE->HiddenBannerAd(std::string(AdIdConfig::DEFAULT_BANNER_AD));
  }
  Close();
}

void OfferWindow::OnAdButton() {
  if (!Accepting()) {
    return;
  }
  // The callback holds a handle and not a bare pointer, as the window may be destroyed before the
  // advertisement ends.
  Handle<OfferWindow> self(this);
  // AdGrant is called at the press, so the grant carries the offer as it stood at that moment.
  RewardAd::Play(
      terms.adId, terms.event, AdGrant(), Handle<Component>(this),
      [self] {
        if (self && self->Interactable()) {
          self->AfterGrant();
        }
      },
      granted);
}

bool OfferWindow::PayDiamonds() {
  // A missing user service counts as a failed payment, so nothing is granted.
  return UserSvr::INSTANCE != nullptr && UserSvr::INSTANCE->ReduceDiamond(terms.diamondPrice);
}

void OfferWindow::OnDiamondButton() {
  if (!Accepting()) {
    return;
  }
  // BEFORE_PAYMENT reports each accepted press, even one that cannot be paid; AFTER_PAYMENT
  // reports only paid ones.
  if (terms.diamondEventAt == OfferTerms::DiamondEventAt::BEFORE_PAYMENT) {
    AnalysisMgr::SendClickRewardDiamondBtnEvent(terms.event);
  }
  if (!PayDiamonds()) {
    Log::Info("offer {0}: {1} diamonds short", GetNode().Name(), terms.diamondPrice);
    if (WindowMgr::INSTANCE != nullptr) {
      WindowMgr::INSTANCE->ShowDiamondNotEnoughToastAndWindow();
    }
    return;
  }
  if (terms.diamondEventAt == OfferTerms::DiamondEventAt::AFTER_PAYMENT) {
    AnalysisMgr::SendClickRewardDiamondBtnEvent(terms.event);
  }
  *granted = true;
  // The flag goes up before the grant and AfterGrant, so code they call already finds the deal
  // made. A null grant means that PayDiamonds has delivered the reward itself, as in the level-two
  // window.
  if (Grant grant = DiamondGrant()) {
    grant();
  }
  AfterGrant();
}

}  // namespace lk
