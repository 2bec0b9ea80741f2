#include <gtest/gtest.h>

#include "presentation/ui/net_loading_window.h"
#include "screens/shop/mall/diamond_lack_window.h"
#include "screens/shop/mall/mall_item.h"
#include "screens/shop/mall/mall_window.h"
#include "tests/screens/shop/mall/mall_env.h"

namespace lk::test {
namespace {

constexpr int DIAMONDS_60 = 2;

class MallPurchaseTest : public MallEnv {
 protected:
  bool Overlay() { return driver->Find("NetLoadingWindow") != nullptr; }
  std::string LastOrderId() const { return server->orders.empty() ? "" : server->orders.rbegin()->first; }
  MallItem* FirstPackRow() {
    Node* node = driver->Find("conversionLayout/MallItem");
    return node != nullptr ? node->GetComponent<MallItem>() : nullptr;
  }
};

// A pack whose payment the server confirms only on the fourth look is asked about every 1.5 s, finished once and
// granted once; the paid order was in the store before the finish was asked for, and the counters count up once
// the diamonds have flown.
TEST_F(MallPurchaseTest, ADiamondPackIsConfirmedThenFinishedAndGrantedOnce) {
  StartMall();
  Mall().ShowShopWindow(ShopPageEnum::RE_CHARGE);
  Wait(0.5);
  server->getStates = {0, 0, 0};
  int storedAtFinish = -1;
  server->onRequest[FakeOrderServer::FINISH] = [&] { storedAtFinish = StoredState(LastOrderId()); };
  Tap("conversionLayout/MallItem/buyButton");
  EXPECT_TRUE(Overlay());
  ASSERT_NE(FirstPackRow(), nullptr);
  EXPECT_FALSE(FirstPackRow()->ClickEnable());
  EXPECT_EQ(server->Count(FakeOrderServer::GET), 1);
  Wait(1.0);
  EXPECT_EQ(server->Count(FakeOrderServer::GET), 1);
  EXPECT_EQ(server->Count(FakeOrderServer::FINISH), 0);
  Wait(4.0);
  EXPECT_EQ(server->Count(FakeOrderServer::GET), 4);
  EXPECT_EQ(server->Count(FakeOrderServer::FINISH), 1);
  EXPECT_EQ(storedAtFinish, 1) << "stored as paid before the finish is sent";
  EXPECT_EQ(StoredState(LastOrderId()), 4) << "the finish and the grant are written at once";
  EXPECT_EQ(Diamonds(), 60);
  EXPECT_FALSE(Overlay());
  EXPECT_TRUE(FirstPackRow()->ClickEnable());
  ASSERT_EQ(payCalls.size(), 1u);
  EXPECT_EQ(payCalls[0][1], LastOrderId());
  EXPECT_EQ(payCalls[0][4], "600") << "the sheet asks for the order's price in fen";

  Wait(4);
  auto shown = [&](const char* path) { return driver->Find(path)->GetComponent<DiamondUI>()->ShownNum(); };
  EXPECT_EQ(shown("TopUserBar/diamondUI"), 60);
  EXPECT_EQ(shown("MallWindow/diamondUI"), 60);
  Wait(5);
  EXPECT_EQ(server->Count(FakeOrderServer::FINISH), 1);
  EXPECT_EQ(Diamonds(), 60);
}

// Only the first verdict of a payment counts: a repeated or a late one runs nothing, so exactly one ending runs
// once and goods come only with a success. A failed or cancelled payment is not posted and stays waiting.
TEST_F(MallPurchaseTest, OnlyTheFirstVerdictOfAPaymentCounts) {
  struct Case {
    PayAnswer answer;
    int succeeded;
    int failed;
    int diamonds;
    int storedState;
  };
  const Case cases[] = {
      {PayAnswer::SUCCESS_TWICE, 1, 0, 60, 4},
      {PayAnswer::CANCEL_THEN_SUCCESS, 0, 1, 0, 0},
      {PayAnswer::CANCEL, 0, 1, 0, 0},
      {PayAnswer::FAIL, 0, 1, 0, 0},
  };
  StartMall();
  int diamonds = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    succeeded = failed = 0;
    payAnswer = c.answer;
    Buy(Product(DIAMONDS_60));
    Wait(4);
    diamonds += c.diamonds;
    EXPECT_EQ(succeeded, c.succeeded);
    EXPECT_EQ(failed, c.failed);
    EXPECT_EQ(Diamonds(), diamonds);
    game->mainSvr.FlushMarked();
    EXPECT_EQ(StoredState(LastOrderId()), c.storedState);
    EXPECT_EQ(Mall().RunningPurchases(), 0);
    EXPECT_FALSE(Overlay());
  }
  EXPECT_EQ(server->Count(FakeOrderServer::PAY_CANCEL), 0);
  EXPECT_EQ(server->Count(FakeOrderServer::PAY_FAIL), 0);
  EXPECT_EQ(server->Count(FakeOrderServer::FINISH), 1);
}

// The pay sheet cancelled from the mall: the overlay closes, nothing is granted, and the next try succeeds.
TEST_F(MallPurchaseTest, ACancelledPackCanBeBoughtOnTheNextTry) {
  StartMall();
  Mall().ShowShopWindow(ShopPageEnum::RE_CHARGE);
  Wait(0.5);
  payAnswer = PayAnswer::CANCEL;
  Tap("conversionLayout/MallItem/buyButton");
  Wait(0.5);
  EXPECT_FALSE(Overlay());
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_TRUE(FirstPackRow()->ClickEnable());
  payAnswer = PayAnswer::SUCCESS;
  Tap("conversionLayout/MallItem/buyButton");
  Wait(0.5);
  EXPECT_EQ(Diamonds(), 60);
  EXPECT_EQ(server->orders.size(), 2u);
}

// Wherever the game stops after the payment, the next start delivers the goods, and only once: the finish went
// unanswered, or the server finished the order and its answer was lost.
TEST_F(MallPurchaseTest, AStopAfterThePaymentDeliversAtTheNextStartOnce) {
  for (const bool serverFinished : {false, true}) {
    SCOPED_TRACE(serverFinished);
    if (game) {
      CrashAndRestart();
    } else {
      StartMall();
    }
    const int before = Diamonds();
    if (serverFinished) {
      server->onRequest[FakeOrderServer::FINISH] = [this] { server->orders.rbegin()->second.dto.state = 4; };
      server->failures[FakeOrderServer::FINISH] = {500};
    } else {
      server->holdFinish = true;
    }
    Buy(Product(DIAMONDS_60));
    EXPECT_EQ(Diamonds(), before);
    EXPECT_EQ(succeeded + failed, 0) << "the purchase is still waiting";
    server->onRequest.clear();
    server->failures.clear();
    server->holdFinish = false;

    CrashAndRestart();
    EXPECT_EQ(Diamonds(), before);
    EXPECT_TRUE(SettleUnfinished());
    EXPECT_EQ(Diamonds(), before + 60);
    CrashAndRestart();
    EXPECT_TRUE(SettleUnfinished());
    EXPECT_EQ(Diamonds(), before + 60) << "delivered once";
  }
}

// Every failure ends the purchase once and grants nothing; only the finish treats 3101 and 3102 as final, and
// other failures are asked again after 1.5 s.
TEST_F(MallPurchaseTest, FailuresEndThePurchaseOnceOrAreAskedAgain) {
  struct Case {
    const char* path;
    std::deque<int> codes;
    int succeeded;
    int requests;  // of that path
  };
  const Case cases[] = {
      {FakeOrderServer::CREATE, {500}, 0, 1},       {FakeOrderServer::CREATE, {1001}, 0, 1},
      {FakeOrderServer::FINISH, {3101}, 0, 1},      {FakeOrderServer::FINISH, {3102}, 0, 1},
      {FakeOrderServer::FINISH, {500, 1001}, 1, 3}, {FakeOrderServer::GET, {3101, 3102, 500}, 1, 4},
  };
  StartMall();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.codes.front()));
    const int before = Diamonds();
    const int sent = server->Count(c.path);
    const std::size_t orders = game->tradeOrderSvr.GetTradeOrderDataList().size();
    succeeded = failed = 0;
    server->failures[c.path] = c.codes;
    Buy(Product(DIAMONDS_60));
    Wait(6);
    EXPECT_EQ(succeeded, c.succeeded);
    EXPECT_EQ(failed, 1 - c.succeeded);
    EXPECT_EQ(Diamonds(), before + 60 * c.succeeded);
    EXPECT_EQ(server->Count(c.path) - sent, c.requests);
    EXPECT_FALSE(Overlay());
    if (std::string(c.path) == FakeOrderServer::CREATE) {
      EXPECT_EQ(game->tradeOrderSvr.GetTradeOrderDataList().size(), orders) << "no order, nothing stored";
    }
  }
}

// An order that is already finished here (the start-up settled it meanwhile) is not granted a second time.
TEST_F(MallPurchaseTest, AnOrderFinishedHereIsNotGrantedAgain) {
  StartMall();
  server->onRequest[FakeOrderServer::FINISH] = [this] { game->tradeOrderSvr.FinishOrder(LastOrderId()); };
  Buy(Product(DIAMONDS_60));
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(Diamonds(), 0);
}

// A product that would grant nothing is refused before any balance is taken or any order is made.
TEST_F(MallPurchaseTest, AProductThatGrantsNothingIsRefusedBeforeAnythingIsPaid) {
  StartMall();
  game->userSvr.IncreaseDiamond(100, false);
  for (const ProductCurrencyTypeEnum currency :
       {ProductCurrencyTypeEnum::DIAMOND, ProductCurrencyTypeEnum::COIN, ProductCurrencyTypeEnum::RMB}) {
    ProductConfig product = Product(DIAMONDS_60);
    product.itemConfig.reset();
    product.currencyType = currency;
    product.realPrice = 10;
    Buy(product);
  }
  EXPECT_EQ(failed, 3);
  EXPECT_EQ(succeeded, 0);
  EXPECT_EQ(Diamonds(), 100);
  EXPECT_EQ(Coins(), 2000);
  EXPECT_EQ(server->Count(FakeOrderServer::CREATE), 0);
  Mall().TryBuyProduct(
      nullptr, [this] { ++succeeded; }, [this] { ++failed; });
  EXPECT_EQ(failed + succeeded, 3) << "no product, no ending";
}

// A price of exactly the balance is paid down to 0; one diamond short opens the lack window, whose button leads
// to the mall's recharge page.
TEST_F(MallPurchaseTest, DiamondPricesTakeTheBalanceOrLeadToTheRechargePage) {
  StartMall();
  game->userSvr.IncreaseDiamond(30, false);
  ProductConfig prop;
  prop.id = 1001;
  prop.currencyType = ProductCurrencyTypeEnum::DIAMOND;
  prop.realPrice = 30;
  prop.canBuyTime = -1;
  prop.itemConfig = ItemConfig{ItemTypeEnum::PROP, 1, 1, 0, 0, nullptr};
  Buy(prop);
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(Diamonds(), 0);
  ASSERT_EQ(game->propSvr.GetAllProp().size(), 1u);
  Wait(0.5);
  Buy(prop);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(game->propSvr.GetAllProp().front().count, 1);
  Wait(0.5);
  ASSERT_NE(driver->Find("DiamondLackWindow"), nullptr);
  Tap("DiamondLackWindow/goButton");
  Wait(0.5);
  EXPECT_EQ(driver->Find("DiamondLackWindow"), nullptr);
  ASSERT_NE(Mall().ShopWindow(), nullptr);
  EXPECT_EQ(Mall().ShopWindow()->CurPage(), ShopPageEnum::RE_CHARGE);
}

// Coins short: the purchase fails and takes nothing.
TEST_F(MallPurchaseTest, CoinPricesTakeTheBalanceOrFail) {
  StartMall();
  ProductConfig material;
  material.id = 1201;
  material.currencyType = ProductCurrencyTypeEnum::COIN;
  material.realPrice = 2000;
  material.canBuyTime = -1;
  material.itemConfig = ItemConfig{ItemTypeEnum::MATERIAL, 1, 1, 0, 0, nullptr};
  Buy(material);
  Buy(material);
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(Coins(), 0);
}

// Two quick taps on a pack start one purchase: the row locks itself, and the overlay covers it.
TEST_F(MallPurchaseTest, TwoQuickTapsStartOnePurchase) {
  StartMall();
  Mall().ShowShopWindow(ShopPageEnum::RE_CHARGE);
  Wait(0.5);
  payAnswer = PayAnswer::NONE;
  FirstPackRow()->OnBuyBtnClick();
  FirstPackRow()->OnBuyBtnClick();
  Tap("conversionLayout/MallItem/buyButton");
  EXPECT_EQ(server->Count(FakeOrderServer::CREATE), 1);
  EXPECT_EQ(payCalls.size(), 1u);
  EXPECT_EQ(Mall().RunningPurchases(), 1);
}

}  // namespace
}  // namespace lk::test
