#include "screens/shop/offers/guest_first_window.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/layout_group.h"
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
  // Angry guests often wait for the same dish: its lines make one cell with their sum.
  std::vector<DemandData> merged;
  for (const DemandData& line : data) {
    auto same = std::find_if(merged.begin(), merged.end(),
                             [&line](const DemandData& m) { return m.type == line.type && m.id == line.id; });
    if (same == merged.end()) {
      merged.push_back(line);
    } else if (line.cnt > 0) {
      same->cnt = static_cast<int>(std::min<std::int64_t>(std::int64_t{same->cnt} + line.cnt, INT32_MAX));
    }
  }
  for (const DemandData& line : merged) {
    if (GuestFirstItemUI* row = GuestFirstItemUI::Create(*dishLayout, line)) {
      rows.emplace_back(row);
      demandList.push_back(line);
    }
  }
  FitRows();
  CheckAdButton();
  diamondText->SetKeyWithNonLocalizationParam("btn_diamond_get", {std::to_string(GameConfig::GUEST_FIRST_DIAMOND_CNT)});
  pageContentText->SetKeyWithNonLocalizationParam("guest_first_tip_satisfy_guest", {fmt::format("{0}", angryCnt)});
}

// The cells narrow, square, until the whole row fits the window's width.
void GuestFirstWindow::FitRows() {
  if (rows.empty()) {
    return;
  }
  const auto* layout = dishLayout->GetComponent<LayoutGroup>();
  const float spacing = layout != nullptr ? layout->Spacing().x : 0.0f;
  const auto count = static_cast<float>(rows.size());
  const float widest = (dishLayout->Size().x - spacing * (count - 1.0f)) / count;
  for (const Handle<GuestFirstItemUI>& row : rows) {
    if (GuestFirstItemUI* cell = row.Get()) {
      const glm::vec2 size = cell->GetNode().Size();
      if (size.x > widest) {
        cell->GetNode().SetSize({widest, widest});
      }
    }
  }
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
