/*
 * Offers coins whose number depends on the player's level, for an advertisement or for diamonds.
 * Start works out the amount once and writes it into the label, and AdGrant hands that same number
 * to the payout, so the player gets what the window showed. There is no DiamondGrant here, so
 * OfferWindow falls back to AdGrant and both paths pay alike.
 */
#include "screens/shop/offers/subsidy_window.h"

#include <cmath>
#include <string>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "foundation/util/log.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "rules/records/config/game_config.h"
#include "rules/records/profile/user_svr.h"
#include "screens/shop/offers/offer_light.h"

namespace lk {

LK_REGISTER_COMPONENT(SubsidyWindow);
LK_REGISTER_WINDOW(SubsidyWindow, "Prefab/Window/Offers/SubsidyWindow");

namespace {

constexpr const char* AMOUNT_MARK = "[$1]";

OfferTerms SubsidySpec() {
  OfferTerms terms;
  terms.adId = std::string(AdIdConfig::SUBSIDY_AD);
  terms.bannerId = std::string(AdIdConfig::SUBSIDY_BANNER);
  terms.diamondPrice = SubsidyConfig::COST_DIAMOND_NUMBER;
  terms.event = Analysis::RewardEvent::SUPPLEMENT_COIN;
  terms.diamondShown = OfferTerms::DiamondShown::WITHOUT_AD;
  terms.diamondEventAt = OfferTerms::DiamondEventAt::BEFORE_PAYMENT;
  return terms;
}

}  // namespace

SubsidyWindow::SubsidyWindow() : OfferWindow(SubsidySpec()) {}

// At level 1 the power is 1, the bracket becomes 0 and the result is LIMIT_GET_COIN; higher levels
// add MULTIPLICAND times the growth of the power. The sum is rounded down to whole coins.
int SubsidyWindow::CoinsForLevel(int level) {
  // Single precision throughout, as the offer has always been computed.
  const float value = (std::pow(static_cast<float>(level), SubsidyConfig::LEVEL_POWER) - 1.0f) *
                          static_cast<float>(SubsidyConfig::MULTIPLICAND) +
                      static_cast<float>(SubsidyConfig::LIMIT_GET_COIN);
  return static_cast<int>(std::floor(value));
}

void SubsidyWindow::Bind(Binder& bind) {
  OfferWindow::Bind(bind);
  bind("coinText", coinText);
  bind("diamondBtnText", diamondBtnText);
  bind("lightImg", lightImg);
}

void SubsidyWindow::Start() {
  ShowBanner();
  SendShowPage();
  lightTween = StartOfferLight(lightImg->GetNode());
  // Must be set before any grant is made, since AdGrant copies this field and it is 0 until now.
  // Without a user service the level counts as 1.
  adGetCoinNum = CoinsForLevel(UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1);
  std::string text = coinText->Text();
  const std::size_t at = text.find(AMOUNT_MARK);
  if (at == std::string::npos) {
    Log::Error("the subsidy's coin label has no {0}", AMOUNT_MARK);
  } else {
    // Only the first mark is replaced: "+[$1]" with 500 coins becomes "+500". The mark is then
    // gone from the label, so this works once per label text.
    text.replace(at, std::string(AMOUNT_MARK).size(), std::to_string(adGetCoinNum));
  }
  coinText->SetText(text);
  diamondBtnText->SetKeyWithNonLocalizationParam("btn_diamond_get",
                                                 {std::to_string(SubsidyConfig::COST_DIAMOND_NUMBER)});
  CheckAdButton();
}

void SubsidyWindow::OnDestroy() {
  lightTween.Kill();
  OfferWindow::OnDestroy();
}

OfferWindow::Grant SubsidyWindow::AdGrant() {
  // A local copy, because naming the field in the lambda would capture `this`, which may be gone
  // when the advertisement pays.
  const int coins = adGetCoinNum;
  return [coins] {
    if (UserSvr::INSTANCE != nullptr) {
      UserSvr::INSTANCE->IncreaseCoin(coins);
    }
  };
}

}  // namespace lk
