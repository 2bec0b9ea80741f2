/*
 * Drives the trader's shop through its real screen: each test seeds the saved deals and the purse,
 * opens the shop with a tap, presses its buttons and then checks both the player's balances and
 * what the rows show. Setup has to come first, because the deals are read from storage when the
 * home screen starts. Rows are found by deal id rather than by position, since their order depends
 * on whether a deal is affordable or already bought. Videos are answered by the test itself
 * through the environment's ad messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/image.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/storage/local_storage_util.h"
#include "rules/events/achievement_event.h"
#include "screens/shop/bank/bank_window.h"
#include "screens/shop/trader/shop_dish_item.h"
#include "screens/shop/trader/shop_item.h"
#include "screens/shop/trader/shop_tips_window.h"
#include "screens/shop/trader/shop_window.h"
#include "tests/screens/shop/offers/offers_env.h"

namespace lk::test {
namespace {

// The trader's deals used here: 4 takes 8000 coins for one material 10, 1 takes a dish 1 of level 4 for two
// material 4, 5 takes dishes 5 and 3 of level 4 for two material 12.
class ShopWindowTest : public OffersEnv {
 protected:
  // Leaves the player at level 10 or above with exactly the given coins and diamonds, whatever the
  // start and the level-ups paid.
  void StartWithSlots(const std::string& slots, int coins, int diamonds) {
    // Must be saved before StartHome, so that the game starts with these deals.
    LocalStorageUtil::SaveStr("Service/shop_item.json", slots);
    StartHome();
    while (game->userSvr.GetLevel() < 10) game->userSvr.IncreaseExp(10);
    // The call takes a difference, not a total, so what the player already holds is subtracted.
    game->userSvr.IncreaseCoin(coins - Coins());
    // The level-ups paid diamonds of their own.
    game->userSvr.ReduceDiamond(Diamonds());
    game->userSvr.IncreaseDiamond(diamonds, false);
    Wait(0.1);
  }
  ShopWindow* OpenShop() {
    Tap("shopBtn");
    Wait(0.4);
    return Window<ShopWindow>();
  }
  // Skips empty handles and inactive rows; throwing fails the test at once instead of handing back
  // a row for another deal.
  ShopItem& RowFor(int dealId) {
    for (const Handle<ShopItem>& row : Window<ShopWindow>()->Rows()) {
      if (row && row->GetNode().ActiveInHierarchy() && row->Slot()->id == dealId) return *row;
    }
    throw std::runtime_error("no row shows deal " + std::to_string(dealId));
  }
  std::string BuySprite(ShopItem& row) { return row.BuyButton().GetNode().GetComponent<Image>()->SpriteName(); }
  int Material(int id) {
    // No record for a material counts as owning none of it.
    MaterialData* data = game->materialSvr.GetMaterialData(id);
    return data != nullptr ? data->number : 0;
  }
  // Reads the child's own active flag, not that of its parents. The child must exist in the row.
  bool Visible(ShopItem& row, const std::string& child) { return row.GetNode().FindDeep(child)->ActiveSelf(); }
};

TEST_F(ShopWindowTest, MoreSlotsCostFiveThenTenTwentyAndFortyDiamondsAndSixIsTheMost) {
  // 75 diamonds is exactly 5 + 10 + 20 + 40, and the two saved slots plus four bought ones make
  // six.
  StartWithSlots(R"([{"id":4,"hasBuy":false},{"id":1,"hasBuy":false}])", 20000, 75);
  ASSERT_NE(OpenShop(), nullptr);
  for (const int price : {5, 10, 20, 40}) {
    SCOPED_TRACE(price);
    const std::string label = Text("ShopWindow/addItemWantDiamondNumText");
    EXPECT_NE(label.find(std::to_string(price)), std::string::npos) << label;
    const int diamonds = Diamonds();
    Tap("ShopWindow/addShopItemBtn");
    EXPECT_EQ(Diamonds(), diamonds - price);
  }
  Wait(0.2);
  EXPECT_EQ(game->shopSvr.GetShopItemDataList().size(), 6u);
  // At six slots the button can no longer be found, so a seventh cannot be asked for.
  EXPECT_FALSE(Active("ShopWindow/addShopItemBtn"));
  EXPECT_EQ(Window<ShopWindow>()->Rows().size(), 6u);
  Shot("ShopWindow_six_slots.png");
}

TEST_F(ShopWindowTest, ADealShowsWhatThePlayerOwnsAndCanBeTradedOnlyWhenAllOfItIsThere) {
  StartWithSlots(R"([{"id":4,"hasBuy":false},{"id":1,"hasBuy":false}])", 20000, 0);
  ASSERT_NE(OpenShop(), nullptr);
  ShopItem& coins = RowFor(4);
  EXPECT_EQ(BuySprite(coins), ShopItem::CAN_BUY_SPRITE);
  EXPECT_TRUE(coins.BuyButton().Interactable());
  EXPECT_TRUE(coins.Cells().at(0)->TickShown());
  ShopItem& dish = RowFor(1);
  EXPECT_EQ(BuySprite(dish), ShopItem::CANNOT_BUY_SPRITE);
  EXPECT_FALSE(dish.BuyButton().Interactable());
  EXPECT_FALSE(dish.Cells().at(0)->TickShown());
  // The affordable deal comes first.
  EXPECT_EQ(Window<ShopWindow>()->Rows().front()->Slot()->id, 4);

  // With the dish on the board, the next redraw ticks it and the deal can be traded.
  Put(1, 1, 4);
  Window<ShopWindow>()->UpdateView();
  // The row is looked up again after the redraw, because a change in what is affordable can change
  // the order.
  EXPECT_TRUE(RowFor(1).Cells().at(0)->TickShown());
  EXPECT_TRUE(RowFor(1).BuyButton().Interactable());
}

TEST_F(ShopWindowTest, ATradeIsConfirmedOnceAndTheBoughtDealIsMarkedAndDimmed) {
  StartWithSlots(R"([{"id":4,"hasBuy":false},{"id":1,"hasBuy":false}])", 20000, 0);
  ASSERT_NE(OpenShop(), nullptr);
  const int material = Material(10);
  RowFor(4).BuyBtnClick();
  auto* tips = Window<ShopTipsWindow>();
  ASSERT_NE(tips, nullptr);
  Wait(0.4);
  const std::string text = Text("ShopTipsWindow/tipsText");
  EXPECT_NE(text.find("8000"), std::string::npos) << text;
  EXPECT_NE(text.find("x1"), std::string::npos) << text;
  // A brace left in the text would mean a placeholder was never filled in.
  EXPECT_EQ(text.find("{"), std::string::npos) << text;
  // Yes pressed twice, the second time while the pop-up closes: one trade.
  Tap("ShopTipsWindow/yesBtn");
  // Raises the click directly, without the driver, before any wait lets the pop-up finish closing.
  tips->GetNode().FindDeep("yesBtn")->GetComponent<Button>()->onClick.Raise();
  Wait(0.5);
  // 20000 less one payment of 8000; a second trade would have left 4000.
  EXPECT_EQ(Coins(), 12000);
  EXPECT_EQ(Material(10), material + 1);
  ShopItem& bought = RowFor(4);
  EXPECT_TRUE(bought.Slot()->hasBuy);
  EXPECT_TRUE(Visible(bought, "maskParent"));
  EXPECT_TRUE(Visible(bought, "purchasedImg"));
  EXPECT_FALSE(bought.BuyButton().GetNode().ActiveSelf());
  // The tick is gone although the remaining 12000 coins would still cover the price of 8000: a
  // bought deal no longer shows what is owned.
  EXPECT_FALSE(bought.Cells().at(0)->TickShown());
  EXPECT_FALSE(Visible(bought, "materialTipsImg"));
  // Bought deals go last.
  EXPECT_EQ(Window<ShopWindow>()->Rows().at(1)->Slot()->id, 4);
}

TEST_F(ShopWindowTest, TheConfirmationOfATwoDishDealNamesBothDishesWithTheirLevels) {
  StartWithSlots(R"([{"id":5,"hasBuy":false},{"id":1,"hasBuy":false}])", 2000, 0);
  ASSERT_NE(OpenShop(), nullptr);
  // The text is taken straight from the row, so the player needs neither the dishes nor an open
  // pop-up.
  const std::string text = RowFor(5).ConfirmText();
  // Looks the name up by its key, so the check follows whichever language is active.
  const auto name = [](int dish) {
    return LocalizationMgr::INSTANCE.GetLocalizationText("dish_" + std::to_string(dish) + "_name");
  };
  EXPECT_NE(text.find(name(5) + "Lv.4"), std::string::npos) << text;
  EXPECT_NE(text.find(name(3) + "Lv.4"), std::string::npos) << text;
  EXPECT_NE(text.find("x2"), std::string::npos) << text;
}

TEST_F(ShopWindowTest, ARefreshForDiamondsRedrawsTheDealsAndAShortageLeadsToTheBank) {
  // Five diamonds pay for exactly one refresh, and deal 4 starts as bought so that the refresh has
  // a mark to clear.
  StartWithSlots(R"([{"id":4,"hasBuy":true},{"id":1,"hasBuy":false}])", 2000, 5);
  ASSERT_NE(OpenShop(), nullptr);
  Tap("ShopWindow/updateAtDiamondBtn");
  ASSERT_NE(Window<ShopTipsWindow>(), nullptr);
  Wait(0.4);
  EXPECT_NE(Text("ShopTipsWindow/tipsText").find("5"), std::string::npos);
  Tap("ShopTipsWindow/yesBtn");
  Wait(0.5);
  EXPECT_EQ(Diamonds(), 0);
  for (const Handle<ShopItem>& row : Window<ShopWindow>()->Rows()) {
    EXPECT_FALSE(row->Slot()->hasBuy);
  }
  // With no diamonds left the confirmation still opens; only pressing yes leads to the bank.
  Tap("ShopWindow/updateAtDiamondBtn");
  Wait(0.4);
  Tap("ShopTipsWindow/yesBtn");
  Wait(0.5);
  ASSERT_NE(Window<BankWindow>(), nullptr);
  // The bank opens on its diamond tab here because a video is ready by default.
  EXPECT_FALSE(Window<BankWindow>()->CoinTabShown());
}

TEST_F(ShopWindowTest, ARefreshForAVideoKeepsTheShopOpenAndItsButtonFollowsTheVideo) {
  StartWithSlots(R"([{"id":4,"hasBuy":true},{"id":1,"hasBuy":true}])", 2000, 0);
  ASSERT_NE(OpenShop(), nullptr);
  ASSERT_TRUE(Active("ShopWindow/updateAtAdBtn"));
  Tap("ShopWindow/updateAtAdBtn");
  AdMessage("PLAY_FAILED");
  // A failed video leaves the deals as they were, still bought.
  EXPECT_TRUE(game->shopSvr.GetShopItemDataList().front()->hasBuy);
  Tap("ShopWindow/updateAtAdBtn");
  AdWatched();
  EXPECT_NE(Window<ShopWindow>(), nullptr);
  for (const Handle<ShopItem>& row : Window<ShopWindow>()->Rows()) {
    EXPECT_FALSE(row->Slot()->hasBuy);
  }
  // The device side reads this flag at each query, so the redraw below sees the change.
  adReady = false;
  Window<ShopWindow>()->UpdateView();
  EXPECT_FALSE(Active("ShopWindow/updateAtAdBtn"));
}

TEST_F(ShopWindowTest, AnHourlyChangeWhileOpenRestartsTheCountdownAndLeavesTheRowsAsTheyWere) {
  StartWithSlots(R"([{"id":4,"hasBuy":false},{"id":1,"hasBuy":false}])", 20000, 0);
  ASSERT_NE(OpenShop(), nullptr);
  const auto shown = RowFor(4).Slot();
  // Passing the whole remaining countdown brings the hourly change about at once, without waiting
  // for it.
  game->shopSvr.OnEachRefresh(static_cast<int>(game->shopSvr.GetRefreshTimeCountDown()));
  Wait(1.1);
  // Matches 59:50 to 59:59, which leaves room for the seconds that pass during the wait.
  EXPECT_NE(Text("ShopWindow/countDownTxt").find("59:5"), std::string::npos) << Text("ShopWindow/countDownTxt");
  // The row still shows, and trades, the deal it showed.
  EXPECT_EQ(RowFor(4).Slot(), shown);
}

TEST_F(ShopWindowTest, TheCloseButtonTellsTheTaskWindowAndTheTutorialsCloseDoesNot) {
  StartWithSlots(R"([{"id":4,"hasBuy":false},{"id":1,"hasBuy":false}])", 2000, 0);
  int heard = 0;
  // The listener is owned by the test and writes to a local variable, so it is removed before the
  // test ends.
  AchievementEvent::REFRESH_TASK_WINDOW_EVENT.Add(this, [&heard] { ++heard; });
  ASSERT_NE(OpenShop(), nullptr);
  Tap("ShopWindow/closeBtn");
  Wait(0.5);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(Window<ShopWindow>(), nullptr);
  ASSERT_NE(OpenShop(), nullptr);
  Window<ShopWindow>()->CloseForTuroial();
  Wait(0.5);
  // Still one: the second close shut the window without raising the event.
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(Window<ShopWindow>(), nullptr);
  AchievementEvent::REFRESH_TASK_WINDOW_EVENT.RemoveOwner(this);
}

}  // namespace
}  // namespace lk::test
