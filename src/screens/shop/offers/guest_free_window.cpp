/*
 * Runs an offer that is paid for by advertisement alone, with a reward handed in from outside
 * instead of a list built here. Init takes the number of angry guests once, sets the buttons and
 * the ad icon and writes both texts. Closing raises the cancel event and a grant raises the
 * receive event, each just before the window closes, so listeners have to be in place by then.
 */
#include "screens/shop/offers/guest_free_window.h"

#include <fmt/format.h>

#include <string>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "rules/records/config/game_config.h"
#include "rules/services/ad_setting_svr.h"
#include "rules/services/guest_svr.h"

namespace lk {

LK_REGISTER_COMPONENT(GuestFreeWindow);
LK_REGISTER_WINDOW(GuestFreeWindow, "Prefab/Window/Offers/GuestFreeWindow");

namespace {

OfferTerms GuestFreeSpec() {
  OfferTerms terms;
  terms.adId = std::string(AdIdConfig::GUEST_FIRST_AD);
  terms.bannerId = std::string(AdIdConfig::GUEST_FIRST_BANNER);
  terms.event = Analysis::RewardEvent::SUPPLEMENT_CUSTOMER;
  // No price is set above, because NEVER keeps the diamond button hidden.
  terms.diamondShown = OfferTerms::DiamondShown::NEVER;
  return terms;
}

}  // namespace

GuestFreeWindow::GuestFreeWindow() : OfferWindow(GuestFreeSpec()) {}

void GuestFreeWindow::Bind(Binder& bind) {
  OfferWindow::Bind(bind);
  bind("pageContentText", pageContentText);
  bind("angryContentText", angryContentText);
  bind("adIconImage", adIconImage);
}

void GuestFreeWindow::Init() {
  SendShowPage();
  // A snapshot: AngryCnt goes on returning this number even if more guests turn angry later.
  // Without the guest service it is 0.
  angryCnt = GuestSvr::INSTANCE != nullptr ? GuestSvr::INSTANCE->GetAngryGuestCnt() : 0;
  CheckAdButton();
  // The icon shows unless the settings service exists and says otherwise.
  const bool icon =
      AdSettingSvr::INSTANCE == nullptr || AdSettingSvr::INSTANCE->ShouldShowRewardAdIconByAdId(Terms().adId);
  adIconImage->GetNode().SetActive(icon);
  angryContentText->SetKeyWithNonLocalizationParam("guest_first_tip_satisfy_number", {fmt::format("{0}", angryCnt)});
  const float seconds = static_cast<float>(GameConfig::GUEST_FIRST_KEEP_TIME()) * 0.001f;
  // A single-precision number in general form: 120, not the 120.00001 that the product holds.
  pageContentText->SetKeyWithNonLocalizationParam("guest_first_tip_satisfy_auto", {fmt::format("{:.7g}", seconds)});
}

void GuestFreeWindow::Start() { ShowBanner(); }

void GuestFreeWindow::OnCloseButton() {
  // A deal already granted is closed by AfterGrant and must not raise the cancel event too.
  if (!Interactable() || HasGranted()) {
    return;
  }
  onCancelEvent.Raise();
  CloseOffer();
}

void GuestFreeWindow::AfterGrant() {
  onReceiveEvent.Raise();
  CloseOffer();
}

}  // namespace lk
