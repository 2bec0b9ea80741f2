// The trader: now and then the bot opens his window, takes the deals for materials that a special dish still
// lacks, any deal while a task counts trades, and cheap coin deals besides, opens another slot when its diamonds allow,
// and closes the window.

#include <cstdint>

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/bot_policy.h"
#include "rules/records/config/item_config.h"
#include "rules/records/enums/item_type_enum.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/shop_config_mgr.h"
#include "rules/services/shop_records.h"
#include "rules/services/shop_svr.h"
#include "screens/shop/trader/shop_item.h"

namespace lk {
namespace {

constexpr double kVisitEvery = 300.0;
constexpr double kAfterTap = 0.8;
// A deal for a lacking material may cost this share of the coins; any other deal a tenth.
constexpr std::int64_t kLackingShare = 3;
constexpr std::int64_t kSpareShare = 10;
// Diamonds kept back when buying a slot.
constexpr int kDiamondReserve = 20;
constexpr int kMostDeals = 6;
constexpr const char* kWindow = "ShopWindow";

bool Worth(Bot& bot, ShopItem& item) {
  if (!item.BuyButton().GetNode().ActiveInHierarchy() || !item.BuyButton().Interactable()) return false;
  if (!item.Slot() || ShopConfigMgr::INSTANCE == nullptr || UserSvr::INSTANCE == nullptr) return false;
  const ShopItemConfig* deal = ShopConfigMgr::INSTANCE->Get(item.Slot()->id);
  if (deal == nullptr || deal->need.empty()) return false;
  // A task that counts trades makes any deal worth it.
  const bool lacking = bot.eyes.Inside(item.GetNode(), "materialTipsImg") != nullptr || TasksAskForTrades();
  const std::int64_t coins = UserSvr::INSTANCE->GetCoin();
  if (deal->need.front().type == ItemTypeEnum::COIN) {
    return deal->need.front().number <= coins / (lacking ? kLackingShare : kSpareShare);
  }
  return lacking;  // board dishes are given only for what a dish needs
}

class TraderActivity : public BotActivity {
 public:
  const char* Name() const override { return "trader"; }
  bool Act(Bot& bot) override {
    Node* entry = bot.eyes.Find("shopBtn");
    if (entry == nullptr || !bot.Due("trader", kVisitEvery)) return false;
    bot.hands.Tap(*entry);
    bot.hands.Wait(kAfterTap);
    for (int deals = 0; deals < kMostDeals; ++deals) {
      Node* window = bot.eyes.Top(kWindow);
      if (window == nullptr) return true;
      ShopItem* pick = nullptr;
      for (Node* node : bot.eyes.All("ShopItem", window)) {
        auto* item = node->GetComponent<ShopItem>();
        if (item != nullptr && Worth(bot, *item)) {
          pick = item;
          break;
        }
      }
      if (pick == nullptr) break;
      bot.hands.Tap(pick->BuyButton().GetNode());
      bot.hands.Wait(kAfterTap);
      if (Node* yes = bot.eyes.Find("ShopTipsWindow/yesBtn")) bot.hands.Tap(*yes);
      bot.hands.Wait(kAfterTap);
    }
    Node* window = bot.eyes.Top(kWindow);
    Node* more = window != nullptr ? bot.eyes.Inside(*window, "addShopItemBtn") : nullptr;
    if (more != nullptr && ShopSvr::INSTANCE != nullptr && UserSvr::INSTANCE != nullptr &&
        UserSvr::INSTANCE->GetDiamond() >= ShopSvr::INSTANCE->GetCurUnlockCostDiamond() + kDiamondReserve) {
      bot.hands.Tap(*more);
      bot.hands.Wait(kAfterTap);
    }
    bot.CloseTop(kWindow);
    return true;
  }
};

}  // namespace

std::unique_ptr<BotActivity> MakeTraderActivity() { return std::make_unique<TraderActivity>(); }

}  // namespace lk
