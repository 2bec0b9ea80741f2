/*
 * Starts the one-click merge boost by one of three paths and merges straight after. UpdateData
 * chooses between the free group and the paid group from the service's record for today, and fills
 * in the durations. FreeButton runs the free path here, while OfferWindow drives the other two
 * through PayDiamonds, DiamondGrant and AdGrant. In each path the boost has to start before
 * MergeNow, since the merge does nothing while the boost is off.
 */
#include "screens/shop/offers/one_click_merge_window.h"

#include <string>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/records/config/game_config.h"
#include "rules/services/boost_records.h"
#include "rules/services/one_click_merge_svr.h"
#include "screens/board/merge_tile_mgr.h"
#include "screens/shop/offers/reward_ad.h"

namespace lk {

LK_REGISTER_COMPONENT(OneClickMergeWindow);
LK_REGISTER_WINDOW(OneClickMergeWindow, "Prefab/Window/Offers/OneClickMergeWindow", GuestPause::IGNORE);

namespace {

constexpr std::int64_t MS_PER_MINUTE = 60000;
constexpr std::int64_t MS_PER_HOUR = 3600000;

OfferTerms MergeSpec() {
  OfferTerms terms;
  terms.adId = std::string(AdIdConfig::FREE_ONE_CLICK_MERGE_AD);
  terms.bannerId = std::string(AdIdConfig::ONE_CLICK_MERGE_BANNER);
  terms.diamondPrice = OneClickMergeConfig::EFFECT_COST_BY_DIAMOND;
  terms.event = Analysis::RewardEvent::AUTO_MERGE_DISH;
  terms.diamondShown = OfferTerms::DiamondShown::ALWAYS;
  terms.diamondEventAt = OfferTerms::DiamondEventAt::BEFORE_PAYMENT;
  return terms;
}

void MergeNow() {
  if (MergeTileMgr::INSTANCE != nullptr) {
    MergeTileMgr::INSTANCE->OneClickMerge();
  }
}

}  // namespace

OneClickMergeWindow::OneClickMergeWindow() : OfferWindow(MergeSpec()) {}

void OneClickMergeWindow::Bind(Binder& bind) {
  OfferWindow::Bind(bind);
  bind("areYouSureText", areYouSureText);
  bind("underTipsText", underTipsText);
  bind("freeObj", freeObj);
  bind("notFreeObj", notFreeObj);
  bind("freeBtn", freeBtn);
  bind("btnDiamondText", btnDiamondText);
}

void OneClickMergeWindow::AddEvent() {
  OfferWindow::AddEvent();
  freeBtn->onClick.Add(this, &OneClickMergeWindow::FreeButton);
}

void OneClickMergeWindow::RemoveEvent() {
  OfferWindow::RemoveEvent();
  if (Button* button = freeBtn.Get()) {
    button->onClick.RemoveOwner(this);
  }
}

void OneClickMergeWindow::CheckShouldShowAdBtnAndUnderTipsText() {
  CheckAdButton();
  // The tip about advertisements follows the same readiness test as the advertisement button, so
  // it does not promise one that cannot be played.
  underTipsText->GetNode().SetActive(RewardAd::Ready(Terms().adId));
}

void OneClickMergeWindow::UpdateData() {
  CheckShouldShowAdBtnAndUnderTipsText();
  OneClickMergeSvr* svr = OneClickMergeSvr::INSTANCE;
  // Without a service the free group is shown, which also means that the else branch below can use
  // `svr` unchecked.
  const bool free = svr == nullptr || svr->HasNotEffectToday();
  if (free) {
    areYouSureText->SetNonLocalizationParam(
        {std::to_string(OneClickMergeConfig::EFFECT_DURATION_BY_FREE / MS_PER_MINUTE)});
  } else {
    // Durations are in milliseconds and the division drops the remainder: 300000 gives 5 minutes,
    // and 90000 gives 1.
    areYouSureText->SetNonLocalizationParam({std::to_string(svr->GetNextWatchAdEffectDuration() / MS_PER_MINUTE)});
  }
  freeObj->SetActive(free);
  notFreeObj->SetActive(!free);
  // The first value is the number of advertisement steps, taken from the size of the duration
  // table, and the second is their total in whole hours, so 7200000 ms reads 2.
  underTipsText->SetNonLocalizationParam(
      {std::to_string(OneClickMergeConfig::EFFECT_DURATION_BY_WATCH_AD.size()),
       std::to_string(OneClickMergeConfig::TOTAL_EFFECT_DURATION_BY_WATCH_AD / MS_PER_HOUR)});
}

void OneClickMergeWindow::Start() {
  ShowBanner();
  btnDiamondText->SetText("X" + std::to_string(OneClickMergeConfig::EFFECT_COST_BY_DIAMOND));
}

void OneClickMergeWindow::FreeButton() {
  if (HasGranted() || !Interactable()) {
    return;
  }
  // Set before anything is started, so that a second press or a late advertisement result finds
  // the offer already used.
  MarkGranted();
  // A refused start (one already ran today) leaves the boost off, and the merge then does nothing.
  if (OneClickMergeSvr::INSTANCE != nullptr) {
    OneClickMergeSvr::INSTANCE->StartEffectByFree();
  }
  MergeNow();
  CloseOffer();
}

// The service takes the price and starts the boost in one call, so false means that neither the
// boost nor the merge follows. This replaces the base payment, so the amount charged is the
// service's and not Terms().diamondPrice.
bool OneClickMergeWindow::PayDiamonds() {
  return OneClickMergeSvr::INSTANCE != nullptr && OneClickMergeSvr::INSTANCE->StartEffectByDiamond();
}

OfferWindow::Grant OneClickMergeWindow::DiamondGrant() {
  // The service started the boost when it took the diamonds.
  return [] { MergeNow(); };
}

OfferWindow::Grant OneClickMergeWindow::AdGrant() {
  // Works only through the global services and captures nothing, so it can run after the window
  // has gone.
  return [] {
    if (OneClickMergeSvr::INSTANCE != nullptr) {
      OneClickMergeSvr::INSTANCE->StartEffectByWatchAd();
    }
    MergeNow();
  };
}

}  // namespace lk
