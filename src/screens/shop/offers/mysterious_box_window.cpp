// The gift box's offer. Its class lives here alone: the dining room opens it by name and speaks to it through
// the box's window interface, which that screen owns.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tweens.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "rules/records/config/game_config.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/ad_setting_svr.h"
#include "rules/services/item_svr.h"
#include "screens/dining/room/mysterious_box.h"
#include "screens/shop/offers/guest_first_item_ui.h"
#include "screens/shop/offers/offer_window.h"

namespace lk {
namespace {

constexpr int BOX_DIAMOND_PRICE = 10;
constexpr float SHINE_TURN_SECONDS = 5.0f;

OfferTerms BoxSpec() {
  OfferTerms terms;
  terms.adId = std::string(AdIdConfig::MYSTERIOUS_BOX_AD);
  terms.diamondPrice = BOX_DIAMOND_PRICE;
  terms.event = Analysis::RewardEvent::TREASURE_BOX;
  terms.diamondShown = OfferTerms::DiamondShown::ALWAYS;
  terms.diamondEventAt = OfferTerms::DiamondEventAt::AFTER_PAYMENT;
  return terms;
}

}  // namespace

// Offers what a gift box holds, coins or portions of the dishes the waiting orders lack, for diamonds or an
// advertisement. Taking it tells the box to go; closing it lets the box be tapped again.
class MysteriousBoxWindow : public OfferWindow, public IMysteriousBoxWindow {
  LK_COMPONENT(MysteriousBoxWindow)
 public:
  MysteriousBoxWindow() : OfferWindow(BoxSpec()) {}

  void Bind(Binder& bind) override {
    OfferWindow::Bind(bind);
    bind("shineImage", shineImage);
    bind("adIconImage", adIconImage);
    bind("dishLayout", dishLayout);
    bind("diamondText", diamondText);
  }

  void AddEvent() override {
    OfferWindow::AddEvent();
    onWindowRemove.Add(this, [this](WindowBase&) { StopShine(); });
  }

  void RemoveEvent() override {
    OfferWindow::RemoveEvent();
    onWindowRemove.RemoveOwner(this);
  }

  void Init(const MysteriousAwardData& award, std::shared_ptr<MysteriousBoxClaim> boxClaim) override {
    claim = boxClaim != nullptr ? std::move(boxClaim) : std::make_shared<MysteriousBoxClaim>();
    ShareGrantedFlag(std::shared_ptr<bool>(claim, &claim->paid));
    SendShowPage();
    diamondText->SetKeyWithNonLocalizationParam("btn_diamond_get", {std::to_string(BOX_DIAMOND_PRICE)});
    StartShine();
    CheckShowAdIcon();
    CheckAdButton();
    lines.clear();
    rows.clear();
    if (award.awardEnum == MysteriousBoxAwardEnum::DISH) {
      for (const DemandData& line : award.demandDataList) {
        AddRow(line);
      }
    } else if (award.awardEnum == MysteriousBoxAwardEnum::COIN && !award.demandDataList.empty()) {
      AddRow(award.demandDataList.front());
    }
    coinAward = award.awardEnum == MysteriousBoxAwardEnum::COIN;
  }

  // The close button: the box may be tapped again, unless it has been paid.
  void OnCloseButton() override {
    if (!Interactable()) {
      return;
    }
    if (!HasGranted()) {
      onCancelEvent.Raise();
    }
    Close();
  }

 protected:
  Grant AdGrant() override {
    // Copies of the shown lines, so that a late advertisement still pays them.
    std::vector<DemandData> award = lines;
    const bool coins = coinAward;
    std::shared_ptr<MysteriousBoxClaim> boxClaim = claim;
    Handle<MysteriousBoxWindow> self(this);
    return [award, coins, boxClaim, self] {
      for (const DemandData& line : award) {
        if (coins) {
          if (UserSvr::INSTANCE != nullptr) UserSvr::INSTANCE->IncreaseCoin(line.cnt);
        } else if (ItemSvr::INSTANCE != nullptr) {
          ItemSvr::INSTANCE->IncreaseItem(line);
        }
      }
      // An open window lets its rows fly and then tells the box; once it has gone the box is told here.
      const bool windowLeft = !self || !self->Interactable();
      if (windowLeft && boxClaim->onPaid) {
        boxClaim->onPaid();
      }
    };
  }

  void AfterGrant() override {
    for (const Handle<GuestFirstItemUI>& row : rows) {
      if (row) row->PlayFly();
    }
    onReceiveEvent.Raise();
    Close();
  }

 private:
  void AddRow(const DemandData& line) {
    if (GuestFirstItemUI* row = GuestFirstItemUI::Create(*dishLayout, line)) {
      rows.emplace_back(row);
      lines.push_back(line);
    }
  }

  void StartShine() {
    StopShine();
    shineTween = Tweens::Rotate(shineImage->GetNode(), 360.0f, SHINE_TURN_SECONDS).SetEase(Ease::LINEAR);
    shineTween.SetLoops(-1, false);
  }

  void StopShine() {
    shineTween.Kill();
    if (Image* shine = shineImage.Get()) {
      shine->GetNode().SetLocalRotation(0.0f);
    }
  }

  void CheckShowAdIcon() {
    const bool show =
        AdSettingSvr::INSTANCE == nullptr || AdSettingSvr::INSTANCE->ShouldShowRewardAdIconByAdId(Terms().adId);
    adIconImage->GetNode().SetActive(show);
  }

  Handle<Image> shineImage;
  Handle<Image> adIconImage;
  Handle<Node> dishLayout;
  Handle<LocalizationText> diamondText;
  std::shared_ptr<MysteriousBoxClaim> claim = std::make_shared<MysteriousBoxClaim>();
  TweenHandle shineTween;
  std::vector<Handle<GuestFirstItemUI>> rows;
  std::vector<DemandData> lines;
  bool coinAward = true;
};

LK_REGISTER_COMPONENT(MysteriousBoxWindow);
LK_REGISTER_WINDOW(MysteriousBoxWindow, "Prefab/Window/Offers/MysteriousBoxWindow", GuestPause::IGNORE);

}  // namespace lk
