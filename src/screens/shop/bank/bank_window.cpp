/*
 * Gathers the bank's exchange and offer rows when it binds, fills them from the bank's tables in
 * Start, and switches between a coin and a diamond tab. Row i shows table entry i, so the order of
 * the rows in the template decides which entry each one gets. Both tab methods end in ShowTabs,
 * which sets the buttons and pages together. tabChosen links an opener to Start: a tab picked
 * before Start runs is left alone.
 */
#include "screens/shop/bank/bank_window.h"

#include <string>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/util/log.h"
#include "foundation/util/num_util.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "rules/events/user_event_holder.h"
#include "rules/online/sdk/sdk_mgr.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/bank_config_mgr.h"
#include "screens/shop/bank/bank_window_coin_layout_item.h"
#include "screens/shop/bank/bank_window_diamond_layout_item.h"
#include "screens/shop/offers/reward_ad.h"

namespace lk {

LK_REGISTER_COMPONENT(BankWindow);
LK_REGISTER_WINDOW(BankWindow, "Prefab/Window/Bank/BankWindow");

namespace {

constexpr const char* BANK_FULL_SCREEN_AD = "bank_window_full_screen";
constexpr const char* BANK_REWARD_AD = "bank_window_ad";

}  // namespace

void BankWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("coinSelectedButton", coinSelectedButton);
  bind("coinUnselectedButton", coinUnselectedButton);
  bind("diamondSelectedButton", diamondSelectedButton);
  bind("diamondUnselectedButton", diamondUnselectedButton);
  bind("coinLayout", coinLayout);
  bind("diamondLayout", diamondLayout);
  bind("diamondNumText", diamondNumText);
  // Emptying the lists first keeps a second Bind from listing the same rows twice, which would
  // make Start pair them with later table entries or hide them.
  coinItem.clear();
  diamondItem.clear();
  // The rows are the tab pages' children that carry a row, in the template's order.
  for (const auto& child : coinLayout->Children()) {
    if (auto* row = child->GetComponent<BankWindowCoinLayoutItem>()) coinItem.emplace_back(row);
  }
  for (const auto& child : diamondLayout->Children()) {
    if (auto* row = child->GetComponent<BankWindowDiamondLayoutItem>()) diamondItem.emplace_back(row);
  }
}

void BankWindow::AddEvent() {
  coinUnselectedButton->onClick.Add(this, &BankWindow::CoinTagButton);
  diamondUnselectedButton->onClick.Add(this, &BankWindow::DiamondTagButton);
}

// The buttons may be gone by now, so each handle is tested before use. The diamond event is static
// and outlives the window, so its listener has to be taken off here.
void BankWindow::RemoveEvent() {
  UserEventHolder::ON_DIAMOND_CHANGE.RemoveOwner(this);
  for (Button* button : {coinUnselectedButton.Get(), diamondUnselectedButton.Get()}) {
    if (button != nullptr) {
      button->onClick.RemoveOwner(this);
    }
  }
}

void BankWindow::Start() {
  // The listener ignores the event's arguments and reads the balance afresh, as 0 without a
  // UserSvr. The direct call after it fills the label before the first change arrives.
  UserEventHolder::ON_DIAMOND_CHANGE.Add(
      this, [this](int, bool) { ShowDiamondNum(UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetDiamond() : 0); });
  ShowDiamondNum(UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetDiamond() : 0);
  const BankConfigMgr* config = BankConfigMgr::INSTANCE;
  if (config == nullptr) {
    Log::Error("the bank has no tables");
  } else {
    const auto& exchanges = config->GetBankExchangeCoinConfigList();
    for (std::size_t i = 0; i < coinItem.size(); ++i) {
      // With 6 rows and 4 table entries, rows 4 and 5 are logged and hidden; table entries beyond
      // the last row are not shown.
      if (i >= exchanges.size()) {
        Log::Error("the bank shows {0} exchanges and its table has {1}", coinItem.size(), exchanges.size());
        coinItem[i]->GetNode().SetActive(false);
        continue;
      }
      coinItem[i]->Fill(exchanges[i].coin, exchanges[i].diamond);
    }
    const auto& offers = config->GetBankDiamondConfigList();
    for (std::size_t i = 0; i < diamondItem.size(); ++i) {
      if (i >= offers.size()) {
        Log::Error("the bank shows {0} diamond offers and its table has {1}", diamondItem.size(), offers.size());
        diamondItem[i]->GetNode().SetActive(false);
        continue;
      }
      // Fill has to come first, since Evaluate works from the id and play time it stores.
      diamondItem[i]->Fill(offers[i].id, offers[i].coin, offers[i].needPlayTime);
      diamondItem[i]->Evaluate();
    }
  }
  // An opener that asked for the diamond tab keeps it.
  if (!tabChosen) {
    CoinTagButton();
  }
}

void BankWindow::ShowDiamondNum(int diamond) { diamondNumText->SetText(NumUtil::ConvertNumber(diamond)); }

// The diamond tab's button needs both flags: with coinTab true and adReady false, neither of its
// two nodes shows and the tab cannot be reached by a tap.
void BankWindow::ShowTabs(bool coinTab, bool adReady) {
  coinSelectedButton->SetActive(coinTab);
  coinUnselectedButton->GetNode().SetActive(!coinTab);
  diamondSelectedButton->SetActive(!coinTab);
  diamondUnselectedButton->GetNode().SetActive(coinTab && adReady);
  coinLayout->SetActive(coinTab);
  diamondLayout->SetActive(!coinTab);
}

void BankWindow::CoinTagButton() {
  tabChosen = true;
  ShowTabs(true, RewardAd::Ready("none"));
}

// With no advertisement ready this becomes ShowTabs(true, false): the coin page stays up and the
// diamond button disappears. The choice counts as made either way, so Start does not repeat it.
void BankWindow::DiamondTagButton() {
  tabChosen = true;
  const bool adReady = RewardAd::Ready("none");
  ShowTabs(!adReady, adReady);
}

bool BankWindow::CoinTabShown() const { return coinLayout->ActiveSelf(); }

void BankWindow::CloseButton() {
  if (!Interactable()) {
    return;
  }
  Log::Info("Bank Window.close");
  Close();
  // After Close this uses no member of the window, just the singleton and the file's constants.
  if (SdkMgr::INSTANCE != nullptr) {
    SdkMgr::INSTANCE->ShowFullScreenAdOrRewardAd(BANK_FULL_SCREEN_AD, BANK_REWARD_AD, nullptr);
  }
}

}  // namespace lk
