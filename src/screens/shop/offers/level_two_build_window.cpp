/*
 * Presents the level-two boost and leaves starting it to LevelTwoBuildSvr. The diamond route is a
 * single service call inside PayDiamonds, while the advertisement route hands the base window a
 * closure that calls the service later. The buttons and the order of steps come from the base
 * window; Start fills in the texts.
 */
#include "screens/shop/offers/level_two_build_window.h"

#include <string>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/text/label.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "rules/records/config/game_config.h"
#include "rules/services/boost_records.h"
#include "rules/services/level_two_build_svr.h"

namespace lk {

LK_REGISTER_COMPONENT(LevelTwoBuildWindow);
LK_REGISTER_WINDOW(LevelTwoBuildWindow, "Prefab/Window/Offers/LevelTwoBuildWindow", GuestPause::IGNORE);

namespace {

constexpr std::int64_t MS_PER_MINUTE = 60000;

OfferTerms LevelTwoSpec() {
  OfferTerms terms;
  terms.adId = std::string(AdIdConfig::FREE_LEVEL_TWO_BUILD_AD);
  terms.bannerId = std::string(AdIdConfig::LEVEL_TWO_BUILD_BANNER);
  // PayDiamonds does not pass this price on, as the service charges by itself; the constant must
  // stay the one it charges.
  terms.diamondPrice = LevelTwoBuildConfig::EFFECT_COST_BY_DIAMOND;
  terms.event = Analysis::RewardEvent::TWO_LEVEL_DISH_MAKE;
  terms.diamondShown = OfferTerms::DiamondShown::ALWAYS;
  terms.diamondEventAt = OfferTerms::DiamondEventAt::AFTER_PAYMENT;
  return terms;
}

}  // namespace

LevelTwoBuildWindow::LevelTwoBuildWindow() : OfferWindow(LevelTwoSpec()) {}

void LevelTwoBuildWindow::Bind(Binder& bind) {
  OfferWindow::Bind(bind);
  bind("areYouSureText", areYouSureText);
  bind("btnDiamondText", btnDiamondText);
}

void LevelTwoBuildWindow::Start() {
  ShowBanner();
  // Whole minutes are shown, as the integer division drops the rest: 1800000 ms gives 30 and 90000
  // ms gives 1.
  areYouSureText->SetNonLocalizationParam({std::to_string(LevelTwoBuildConfig::EFFECT_DURATION / MS_PER_MINUTE),
                                           std::to_string(LevelTwoBuildConfig::TARGET_DISH_LEVEL)});
  btnDiamondText->SetText("x" + std::to_string(LevelTwoBuildConfig::EFFECT_COST_BY_DIAMOND));
}

bool LevelTwoBuildWindow::PayDiamonds() {
  // False, also for a missing service, makes the base window stop before it marks the offer as
  // granted.
  return LevelTwoBuildSvr::INSTANCE != nullptr && LevelTwoBuildSvr::INSTANCE->StartEffectByDiamond();
}

OfferWindow::Grant LevelTwoBuildWindow::AdGrant() {
  // Nothing is captured and the service is looked up when the grant runs, so it works after the
  // window has gone.
  return [] {
    if (LevelTwoBuildSvr::INSTANCE != nullptr) {
      LevelTwoBuildSvr::INSTANCE->StartEffectByWatchAd();
    }
  };
}

}  // namespace lk
