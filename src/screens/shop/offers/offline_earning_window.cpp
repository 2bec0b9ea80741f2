/*
 * Pays out the coins earned while the player was away, once, at one of three rates. Start fills in
 * what does not depend on the amounts and sets the offer buttons; the opener calls UpdateData for
 * the amounts themselves. The plain take is handled here, while the advertisement and diamond
 * paths run in OfferWindow, which asks for AdGrant or DiamondGrant. The three payouts end in Take
 * and differ only in the rate they pass.
 */
#include "screens/shop/offers/offline_earning_window.h"

#include <string>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "rules/records/config/game_config.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/tile_svr.h"
#include "screens/shop/offers/offer_light.h"

namespace lk {

LK_REGISTER_COMPONENT(OfflineEarningWindow);
LK_REGISTER_WINDOW(OfflineEarningWindow, "Prefab/Window/Offers/OfflineEarningWindow");

namespace {

OfferTerms OfflineSpec() {
  OfferTerms terms;
  terms.adId = std::string(AdIdConfig::OFFLINE_EARNING_AD);
  terms.bannerId = std::string(AdIdConfig::OFFLINE_EARNING_BANNER);
  terms.diamondPrice = OfflineEarningConfig::EFFECT_BY_DIAMOND_COST;
  terms.event = Analysis::RewardEvent::OFFLINE_EXTRA_REWARD;
  // Diamonds stand in for a missing advertisement, so the player sees one of those two buttons
  // beside receiveBtn, not both.
  terms.diamondShown = OfferTerms::DiamondShown::WITHOUT_AD;
  terms.diamondEventAt = OfferTerms::DiamondEventAt::BEFORE_PAYMENT;
  return terms;
}

void Take(int rate) {
  if (UserSvr::INSTANCE != nullptr) {
    UserSvr::INSTANCE->TakeOfflineEarning(rate);
  }
}

}  // namespace

OfflineEarningWindow::OfflineEarningWindow() : OfferWindow(OfflineSpec()) {}

void OfflineEarningWindow::Bind(Binder& bind) {
  OfferWindow::Bind(bind);
  bind("numText", numText);
  bind("guestNunText", guestNunText);
  bind("diamondText", diamondText);
  bind("lightImg", lightImg);
  bind("receiveBtn", receiveBtn);
}

void OfflineEarningWindow::AddEvent() {
  OfferWindow::AddEvent();
  receiveBtn->onClick.Add(this, &OfflineEarningWindow::ReceiveButton);
}

void OfflineEarningWindow::RemoveEvent() {
  OfferWindow::RemoveEvent();
  // The button may already be gone when the events are removed, so the handle is resolved first.
  if (Button* button = receiveBtn.Get()) {
    button->onClick.RemoveOwner(this);
  }
}

void OfflineEarningWindow::UpdateData() {
  TileSvr* tiles = TileSvr::INSTANCE;
  // With 250 coins the label reads "+250"; without a tile service both amounts read 0.
  numText->SetText("+" + std::to_string(tiles != nullptr ? tiles->GetOfflineEarningCoin() : 0));
  guestNunText->SetKeyWithNonLocalizationParam(
      "offline_earning_tip_content", {std::to_string(tiles != nullptr ? tiles->GetOfflineEarningGuestNum() : 0)});
}

void OfflineEarningWindow::Start() {
  ShowBanner();
  lightTween = StartOfferLight(lightImg->GetNode());
  SendShowPage();
  diamondText->SetKeyWithNonLocalizationParam("btn_diamond_double_gain",
                                              {std::to_string(OfflineEarningConfig::EFFECT_BY_DIAMOND_COST)});
  CheckAdButton();
}

void OfflineEarningWindow::OnDestroy() {
  // The tween from Start is stopped before the base teardown, so that it does not go on driving a
  // node that is being destroyed.
  lightTween.Kill();
  OfferWindow::OnDestroy();
}

void OfflineEarningWindow::ReceiveButton() {
  if (HasGranted() || !Interactable()) {
    return;
  }
  // Taking the plain amount is the offer's one grant too, so a late advertisement pays nothing more.
  MarkGranted();
  Take(OfflineEarningConfig::EFFECT_BY_NONE_RATE);
  CloseOffer();
}

OfferWindow::Grant OfflineEarningWindow::AdGrant() {
  // Captures nothing of the window, so it can still pay after the window has gone.
  return [] { Take(OfflineEarningConfig::EFFECT_BY_WATCH_AD_RATE); };
}

OfferWindow::Grant OfflineEarningWindow::DiamondGrant() {
  return [] { Take(OfflineEarningConfig::EFFECT_BY_DIAMOND_RATE); };
}

}  // namespace lk
