#include "screens/shop/offers/guest_first_window.h"

#include <fmt/format.h>

#include <string>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "rules/records/config/game_config.h"
#include "rules/services/guest_svr.h"
#include "rules/services/item_svr.h"
#include "screens/shop/offers/guest_first_item_ui.h"

namespace lk {

LK_REGISTER_COMPONENT(GuestFirstWindow);
LK_REGISTER_WINDOW(GuestFirstWindow, "Prefab/Window/Offers/GuestFirstWindow", GuestPause::IGNORE);

namespace {

OfferTerms GuestFirstSpec() {
  OfferTerms terms;
  terms.adId = std::string(AdIdConfig::GUEST_FIRST_AD);
  terms.bannerId = std::string(AdIdConfig::GUEST_FIRST_BANNER);
  terms.diamondPrice = GameConfig::GUEST_FIRST_DIAMOND_CNT;
  terms.event = Analysis::RewardEvent::SUPPLEMENT_CUSTOMER;
  terms.diamondShown = OfferTerms::DiamondShown::ALWAYS;
  terms.diamondEventAt = OfferTerms::DiamondEventAt::AFTER_PAYMENT;
  return terms;
}

}  // namespace

GuestFirstWindow::GuestFirstWindow() : OfferWindow(GuestFirstSpec()) {}

void GuestFirstWindow::Bind(Binder& bind) {
  OfferWindow::Bind(bind);
  bind("pageContentText", pageContentText);
  bind("dishLayout", dishLayout);
  bind("diamondText", diamondText);
}

void GuestFirstWindow::Init(const std::vector<DemandData>& data) {
  SendShowPage();
  angryCnt = GuestSvr::INSTANCE != nullptr ? GuestSvr::INSTANCE->GetAngryGuestCnt() : 0;
  rows.clear();
  demandList.clear();
  for (const DemandData& line : data) {
    if (GuestFirstItemUI* row = GuestFirstItemUI::Create(*dishLayout, line)) {
      rows.emplace_back(row);
      demandList.push_back(line);
    }
  }
  CheckAdButton();
  diamondText->SetKeyWithNonLocalizationParam("btn_diamond_get", {std::to_string(GameConfig::GUEST_FIRST_DIAMOND_CNT)});
  pageContentText->SetKeyWithNonLocalizationParam("guest_first_tip_satisfy_guest", {fmt::format("{0}", angryCnt)});
}

void GuestFirstWindow::Start() { ShowBanner(); }

void GuestFirstWindow::OnCloseButton() {
  if (!Interactable() || HasGranted()) {
    return;
  }
  onCancelEvent.Raise();
  CloseOffer();
}

OfferWindow::Grant GuestFirstWindow::AdGrant() {
  std::vector<DemandData> lines = demandList;
  return [lines] {
    if (ItemSvr::INSTANCE == nullptr) return;
    for (const DemandData& line : lines) {
      ItemSvr::INSTANCE->IncreaseItem(line);
    }
  };
}

void GuestFirstWindow::AfterGrant() {
  for (const Handle<GuestFirstItemUI>& row : rows) {
    if (row) row->PlayFly();
  }
  onReceiveEvent.Raise();
  CloseOffer();
}

}  // namespace lk
