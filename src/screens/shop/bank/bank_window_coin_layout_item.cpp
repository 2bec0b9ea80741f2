/*
 * Shows one exchange and carries it out on a tap: the owner passes the amounts to Fill, and
 * DiamondButton later spends and grants those stored numbers, not the label texts. Diamonds are
 * taken first, and coins follow only if that succeeded.
 */
#include "screens/shop/bank/bank_window_coin_layout_item.h"

#include <string>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/util/log.h"
#include "foundation/util/num_util.h"
#include "foundation/util/sorting_layer_enum.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/records/profile/user_svr.h"

namespace lk {

LK_REGISTER_COMPONENT(BankWindowCoinLayoutItem);

namespace {

constexpr const char* AMOUNT_MARK = "[$1]";

}  // namespace

void BankWindowCoinLayoutItem::Bind(Binder& bind) {
  bind("coinNumText", coinNumText);
  bind("diamondNumText", diamondNumText);
  bind("coinImage", coinImage);
  bind("exchangeBtn", exchangeBtn);
}

void BankWindowCoinLayoutItem::Awake() { exchangeBtn->onClick.Add(this, &BankWindowCoinLayoutItem::DiamondButton); }

void BankWindowCoinLayoutItem::OnDestroy() {
  if (Button* button = exchangeBtn.Get()) {
    button->onClick.RemoveOwner(this);
  }
}

// The label's template text holds a mark that is swapped for the formatted amount, so the words
// around it survive. The swap uses the mark up; a label without one is logged and keeps its text,
// while the numbers are stored regardless.
void BankWindowCoinLayoutItem::Fill(int coins, int diamonds) {
  coinNum = coins;
  diamondNum = diamonds;
  std::string text = coinNumText->Text();
  const std::size_t at = text.find(AMOUNT_MARK);
  if (at != std::string::npos) {
    text.replace(at, std::string(AMOUNT_MARK).size(), NumUtil::ConvertNumber(coins));
  } else {
    Log::Error("a bank exchange label has no {0}", AMOUNT_MARK);
  }
  coinNumText->SetText(text);
  diamondNumText->SetText(std::to_string(diamonds));
}

void BankWindowCoinLayoutItem::DiamondButton() {
  Log::Info("花费钻石：{0} ，获得{1}", diamondNumText->Text(), coinNumText->Text());
  UserSvr* user = UserSvr::INSTANCE;
  const int balance = user != nullptr ? user->GetDiamond() : 0;
  // A missing user counts as a balance of 0 and also ends in the toast. The comparison is strict:
  // at a price of 50, a balance of 49 is refused and 50 goes through.
  if (user == nullptr || balance < diamondNum) {
    Log::Info("钻石不足，当前拥有钻石{0},需要花费钻石{1}", balance, diamondNum);
    if (WindowMgr::INSTANCE != nullptr) {
      // ReduceDiamond's result decides the exchange, so a refused deduction gives no coins.
      WindowMgr::INSTANCE->ShowDiamondNotEnoughToast();
    }
  } else if (user->ReduceDiamond(diamondNum)) {
    user->IncreaseCoin(coinNum);
    // The coins are already booked here, so without an EffectMgr only the flight is lost.
    if (EffectMgr::INSTANCE != nullptr) {
      EffectMgr::INSTANCE->PlayCoinFlyToBar(glm::vec2(coinImage->GetNode().WorldPosition()), EffectMgr::kCoinIcons,
                                            SortingLayerEnum::UI_EFFECT);
    }
  }
  AnalysisMgr::SendDiamondConsumeEvent(Analysis::GoldConsumeEvent::EXCHANGE_COIN,
                                       EventData{{{"value", "coinNum" + std::to_string(coinNum)}}});
  AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::EXCHANGE_COIN, std::to_string(coinNum));
}

}  // namespace lk
