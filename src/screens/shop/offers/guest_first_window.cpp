/*
 * Turns a list of demand lines into an offer of dishes. Init merges equal lines, builds a row for
 * each usable one and keeps rows and demandList in step; it needs the bound nodes, so it has to
 * follow Bind. AdGrant copies demandList into the closure that hands out the items. AfterGrant,
 * called by the base window, lets the rows fly, raises the receive event and closes.
 */
#include "screens/shop/offers/guest_first_window.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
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
    // The first line of a dish enters the list whatever its count; later ones add to it only when
    // positive. Counts of 0 and 3 give one cell with 3, while a lone 0 is turned away by Create
    // below.
    if (same == merged.end()) {
      merged.push_back(line);
    } else if (line.cnt > 0) {
      // The sum is made in 64 bits and capped: 2147483647 + 5 stays 2147483647, where an int would
      // overflow.
      same->cnt = static_cast<int>(std::min<std::int64_t>(std::int64_t{same->cnt} + line.cnt, INT32_MAX));
    }
  }
  for (const DemandData& line : merged) {
    // A line enters demandList only together with its row, so the grant pays exactly what is
    // shown.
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

// The grid keeps its cells' size while they fit its rectangle in rows; more cells narrow them until they do.
void GuestFirstWindow::FitRows() {
  auto* grid = dishLayout->GetComponent<LayoutGroup>();
  if (grid == nullptr || rows.empty()) {
    return;
  }
  const glm::vec2 area = dishLayout->Size();
  const glm::vec2 gap = grid->Spacing();
  const int count = static_cast<int>(rows.size());
  float cell = grid->CellSize().x;
  // Tells whether all cells fit at this side. With an area of 300 by 200, gaps of 10 and five
  // cells, a side of 100 gives 2 per row, 3 lines and a height of 320, too tall; a side of 93
  // gives 3 per row, 2 lines and 196, which fits.
  auto fits = [&](float side) {
    // A row of n cells has n - 1 gaps, hence the extra gap in the width. The lower bound of 1
    // keeps the next line from dividing by zero when a cell is wider than the area.
    const int perRow = std::max(1, static_cast<int>(std::floor((area.x + gap.x) / (side + gap.x))));
    const int lines = (count + perRow - 1) / perRow;
    return static_cast<float>(lines) * (side + gap.y) - gap.y <= area.y;
  };
  // The search stops at MIN_CELL even when the cells still do not fit, so a very long list may run
  // past the rectangle.
  while (cell > MIN_CELL && !fits(cell)) {
    cell -= 1.0f;
  }
  grid->SetCellSize({cell, cell});
}

void GuestFirstWindow::Start() { ShowBanner(); }

void GuestFirstWindow::OnCloseButton() {
  // After a grant the closing belongs to AfterGrant; a press here must not report a cancel as
  // well.
  if (!Interactable() || HasGranted()) {
    return;
  }
  onCancelEvent.Raise();
  CloseOffer();
}

OfferWindow::Grant GuestFirstWindow::AdGrant() {
  // Captured by value, so the grant needs nothing from the window when it runs.
  std::vector<DemandData> lines = demandList;
  return [lines] {
    if (ItemSvr::INSTANCE == nullptr) return;
    for (const DemandData& line : lines) {
      ItemSvr::INSTANCE->IncreaseItem(line);
    }
  };
}

void GuestFirstWindow::AfterGrant() {
  // The rows fly before CloseOffer, because PlayFly reads their position from nodes that belong to
  // this window.
  for (const Handle<GuestFirstItemUI>& row : rows) {
    if (row) row->PlayFly();
  }
  onReceiveEvent.Raise();
  CloseOffer();
}

}  // namespace lk
