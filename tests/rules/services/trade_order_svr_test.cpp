/*
 * Checks how paid orders are settled across quits and crashes, and how products are priced, found
 * and sorted. A fake order server sits behind the ports and belongs to the fixture, so it
 * remembers its orders through a restart, while the game gets back only what it stored. Each
 * restart reconnects the fake before the new game starts, and Settle then runs one settlement. The
 * fake answers within the call, so results can be checked as soon as Settle returns; only delayed
 * actions wait until a test runs them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "rules/online/server/server_dtos.h"
#include "tests/rules/services/services_env.h"

namespace lk::test {
namespace {

// Order states as the server's records carry them, in plain integers. The stored order file is
// searched for the same number 1.
constexpr int PAID = 1;
constexpr int FINISHED = 4;

// The game server's orders, as the settlement sees them through its ports.
struct FakeOrderServer {
  // The map lists orders by ascending id, which makes the sequence of finish requests predictable.
  std::map<std::string, TradeOrderDTO> orders;
  std::map<std::string, int> refuseFinish;  // order id -> error code of the next finish request
  // When false, the order still becomes finished on the server but the game never hears of it, as
  // when it stops in between.
  bool answerFinish = true;
  bool failFetch = false;
  std::vector<std::string> finishRequests;
  // Delayed actions are kept here and the delay is ignored, so a test decides when a retry
  // happens.
  std::vector<std::function<void()>> later;

  // The handlers hold this object's address, so it has to outlive the game that calls them. As a
  // fixture member it does, because TearDown destroys the game first.
  void Connect() {
    RulesPorts::getPaySuccessTradeOrder = [this](std::function<void(const GetTradeOrderListDTO*)> success,
                                                 RulesPorts::Fail) {
      GetTradeOrderListDTO list;
      for (const auto& [id, order] : orders) {
        if (order.state == PAID) {
          list.tradeOrderList.push_back(order);
        }
      }
      // The list is local to this handler, so the pointer is good only while the callback runs.
      success(&list);
    };
    RulesPorts::finishTradeOrder = [this](const std::string& id, std::function<void()> success, RulesPorts::Fail fail) {
      finishRequests.push_back(id);
      // A refusal returns before the state changes, so the server goes on listing the order as
      // paid.
      if (const auto refused = refuseFinish.find(id); refused != refuseFinish.end()) {
        // The code is copied first because erasing the entry invalidates the iterator. The entry
        // goes before the callback runs, so a repeated request is accepted.
        const int code = refused->second;
        refuseFinish.erase(refused);
        fail(code, "refused");
        return;
      }
      orders[id].state = FINISHED;
      if (answerFinish) {
        success();
      }
    };
    RulesPorts::getTradeOrder = [this](const std::string& id, std::function<void(const TradeOrderDTO*)> success,
                                       RulesPorts::Fail fail) {
      if (failFetch) {
        fail(-1, "offline");
        return;
      }
      const auto it = orders.find(id);
      // An unknown id is a successful answer with null, which is different from a failed look-up.
      success(it != orders.end() ? &it->second : nullptr);
    };
    RulesPorts::runLater = [this](int, std::function<void()> action) { later.push_back(std::move(action)); };
  }
};

TradeOrderDTO Order(const std::string& id, int diamonds, int state = 0) {
  TradeOrderDTO order;
  order.id = id;
  order.state = state;
  order.productId = 5;
  // The item is a JSON string inside the JSON product, hence the escaped quotes. An order for 60
  // carries an item of type 1, diamonds, with number 60.
  order.productDetail =
      R"({"id":5,"name":"diamonds","itemConfig":"{\"type\":1,\"number\":)" + std::to_string(diamonds) + R"(}"})";
  order.totalAmount = 600;
  return order;
}

class TradeOrderSvrTest : public ServicesEnv {
 protected:
  // Counts completed settlements and is not reset by a restart, so a second completed run in one
  // test reads 2.
  int settled = 0;
  void Settle() {
    game->tradeOrderSvr.CheckUnfinishedOrder([this] { ++settled; }, [](int, const std::string&) { FAIL(); });
  }
  FakeOrderServer server;
};

TEST_F(TradeOrderSvrTest, GoodsPaidForButNotDeliveredArriveAtTheNextStartAndOnlyThen) {
  StartGame();
  server.Connect();
  game->tradeOrderSvr.SaveTradeOrder(Order("a", 60));
  game->tradeOrderSvr.PaySuccess("a");
  server.orders["a"] = Order("a", 60, PAID);

  QuitAndRestart(MINUTE, [&] { server.Connect(); });
  Settle();
  EXPECT_EQ(settled, 1);
  EXPECT_EQ(game->userSvr.GetDiamond(), 60);
  EXPECT_TRUE(game->tradeOrderSvr.IsOrderFinished("a"));
  EXPECT_EQ(game->tradeOrderSvr.GetProductBuyTime(5), 1);

  // The grant was written with the order at once: a crash now loses nothing and grants nothing twice.
  CrashAndRestart(MINUTE, [&] { server.Connect(); });
  Settle();
  EXPECT_EQ(game->userSvr.GetDiamond(), 60);
  // One request over both starts: the server no longer lists the order as paid, and the game has
  // it as finished.
  EXPECT_EQ(server.finishRequests, (std::vector<std::string>{"a"}));
}

TEST_F(TradeOrderSvrTest, AnOrderFinishedOnTheServerJustBeforeACrashIsDeliveredOnce) {
  StartGame();
  server.Connect();
  server.orders["b"] = Order("b", 30, PAID);
  server.answerFinish = false;  // the server finishes it, and the game stops before the answer arrives
  Settle();
  EXPECT_EQ(settled, 0);
  // The paid order and what it bought were stored before the finish was asked for.
  EXPECT_NE(Stored("Service/trade_order.json").find(R"("state":1)"), std::string::npos);
  EXPECT_NE(Stored("Service/trade_order.json").find("itemConfig"), std::string::npos);

  // The server no longer lists it; a failed look-up waits for the next start.
  server.failFetch = true;
  CrashAndRestart(MINUTE, [&] { server.Connect(); });
  // The order is stored as paid but no longer listed, so the game has to look it up by id. The
  // look-up fails, yet the settlement still completes and leaves the order open.
  Settle();
  EXPECT_EQ(settled, 1);
  EXPECT_EQ(game->userSvr.GetDiamond(), 0);
  EXPECT_FALSE(game->tradeOrderSvr.IsOrderFinished("b"));

  server.failFetch = false;
  CrashAndRestart(MINUTE, [&] { server.Connect(); });
  // Finish requests still get no answer, so the 30 diamonds come from looking the order up. The
  // crash that follows shows that the grant was already stored.
  Settle();
  EXPECT_EQ(game->userSvr.GetDiamond(), 30);
  CrashAndRestart(MINUTE, [&] { server.Connect(); });
  Settle();
  EXPECT_EQ(game->userSvr.GetDiamond(), 30);
}

TEST_F(TradeOrderSvrTest, RefusedOrdersAreDroppedUnreadableOnesFinishWithoutGoodsAndOtherFailuresRetry) {
  StartGame();
  server.Connect();
  server.orders["1"] = Order("1", 10, PAID);
  server.orders["2"] = Order("2", 20, PAID);
  server.orders["3"] = Order("3", 40, PAID);
  server.orders["4"] = Order("4", 80, PAID);
  server.orders["4"].productDetail = "not a product";
  // This code closes order 2 for good, whereas the 500 below stops the run at order 3. Order 4 is
  // asked for only after the retry, as the expected request list shows.
  server.refuseFinish["2"] = 3102;
  server.refuseFinish["3"] = 500;  // a failure of another kind: tried again a second later
  // The fixture turns logging off, so the log has to be switched on before the settlement whose
  // error is checked.
  ServiceLog log;
  Settle();
  EXPECT_EQ(settled, 0);
  EXPECT_EQ(game->userSvr.GetDiamond(), 10);
  ASSERT_EQ(server.later.size(), 1u);
  server.later.front()();
  EXPECT_EQ(settled, 1);
  EXPECT_EQ(game->userSvr.GetDiamond(), 10 + 40);
  EXPECT_EQ(server.finishRequests, (std::vector<std::string>{"1", "2", "3", "3", "4"}));
  EXPECT_TRUE(game->tradeOrderSvr.IsOrderFinished("4"));
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "Handle pay success order error"));

  // The refused order was closed, and stays closed although this server still lists it as paid and would now
  // finish it.
  QuitAndRestart(MINUTE, [&] { server.Connect(); });
  server.finishRequests.clear();
  Settle();
  EXPECT_EQ(settled, 2);
  EXPECT_TRUE(server.finishRequests.empty());
  EXPECT_EQ(game->userSvr.GetDiamond(), 10 + 40);
  // Orders 1, 3 and 4 count as bought, including the one that finished without goods; the refused
  // order 2 does not.
  EXPECT_EQ(game->tradeOrderSvr.GetProductBuyTime(5), 3);
}

TEST_F(TradeOrderSvrTest, APaymentResultNeverReopensAFinishedOrder) {
  StartGame();
  game->tradeOrderSvr.SaveTradeOrder(Order("c", 5));
  // Returns true only when the call finishes the order, so the second call gives false. It grants
  // nothing itself: the diamonds are still 0 at the end.
  EXPECT_TRUE(game->tradeOrderSvr.FinishOrder("c"));
  EXPECT_FALSE(game->tradeOrderSvr.FinishOrder("c"));
  game->tradeOrderSvr.PaySuccess("c");
  game->tradeOrderSvr.PayFailed("c");
  game->tradeOrderSvr.PayCancel("c");
  EXPECT_TRUE(game->tradeOrderSvr.IsOrderFinished("c"));
  EXPECT_FALSE(game->tradeOrderSvr.FinishAndGrant("c"));
  EXPECT_EQ(game->userSvr.GetDiamond(), 0);
  game->tradeOrderSvr.SaveTradeOrder(Order("d", 5));
  game->tradeOrderSvr.PayCancel("d");
  // Orders are kept in the order they were saved, so index 1 is "d".
  EXPECT_EQ(game->tradeOrderSvr.GetTradeOrderDataList()[1].state, TradeOrderStateEnum::CANCEL_PAY);
  game->tradeOrderSvr.PayCancel("unknown");
}

TEST_F(TradeOrderSvrTest, SellStatesCountOnlyFinishedOrdersAndPricesReadAsMoney) {
  StartGame();
  ProductConfig product;
  product.id = 5;
  product.currencyType = ProductCurrencyTypeEnum::RMB;
  product.realPrice = 600;
  struct Case {
    int canBuyTime;
    ProductStateEnum state;
  };
  game->tradeOrderSvr.SaveTradeOrder(Order("p", 1));
  game->tradeOrderSvr.PaySuccess("p");
  // The order is paid but not finished here, so a limit of 1 is not used up yet and the product
  // stays on sale.
  for (const Case& c : {Case{-1, ProductStateEnum::NORMAL}, Case{0, ProductStateEnum::CAN_NOT_BOUGHT},
                        Case{1, ProductStateEnum::NORMAL}}) {
    product.canBuyTime = c.canBuyTime;
    EXPECT_EQ(game->tradeOrderSvr.GetProductSellState(&product), c.state) << c.canBuyTime;
  }
  // The product keeps the limit of 1 from the last case, and the finished order now uses it up.
  game->tradeOrderSvr.FinishOrder("p");
  EXPECT_EQ(game->tradeOrderSvr.GetProductSellState(&product), ProductStateEnum::HAD_BOUGHT);
  EXPECT_EQ(game->tradeOrderSvr.GetProductSellState(nullptr), ProductStateEnum::CAN_NOT_BOUGHT);
  EXPECT_EQ(TradeOrderSvr::GetPriceStr(600, ProductCurrencyTypeEnum::RMB), "￥6.00");
  EXPECT_EQ(TradeOrderSvr::GetPriceStr(1234, ProductCurrencyTypeEnum::RMB), "￥12.34");
  // The amount is in hundredths, so the part after the point needs its leading zero: 105 reads
  // 1.05, not 1.5.
  EXPECT_EQ(TradeOrderSvr::GetPriceStr(105, ProductCurrencyTypeEnum::RMB), "￥1.05");
  EXPECT_EQ(TradeOrderSvr::GetPriceStr(1, ProductCurrencyTypeEnum::RMB), "￥0.01");
  EXPECT_EQ(TradeOrderSvr::GetPriceStr(60, ProductCurrencyTypeEnum::DIAMOND), "60");
}

TEST_F(TradeOrderSvrTest, TheCatalogueFindsProductsByKindAndItem) {
  StartGame();
  EXPECT_TRUE(game->mallSvr.GetAimTypeProductList(ProductCategoryEnum::RECHARGE).empty());
  GetAllProductDTO products;
  ProductDTO bag;
  bag.id = 1;
  bag.category = ProductCategoryEnum::RECHARGE;
  bag.type = ProductTypeEnum::FIRST_RECHARGE_BAG;
  bag.itemConfig = R"({"type":20,"id":900,"number":1,"itemList":[]})";
  ProductDTO broken = bag;
  broken.id = 2;
  broken.itemConfig = "{";
  // The product with the unreadable item comes first, so the search by item id has to step over it
  // to reach the bag. Without an item id both are listed.
  products.productList = {broken, bag};
  game->mallSvr.SetAllProductDto(products);
  const auto found =
      game->mallSvr.GetAimTypeProduct(ProductCategoryEnum::RECHARGE, ProductTypeEnum::FIRST_RECHARGE_BAG, 900);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->id, 1);
  EXPECT_EQ(
      game->mallSvr.GetAimTypeProductList(ProductCategoryEnum::RECHARGE, ProductTypeEnum::FIRST_RECHARGE_BAG).size(),
      2u);
  const ProductConfig config(bag);
  EXPECT_EQ(config.currencyType, ProductCurrencyTypeEnum::RMB);
  ASSERT_TRUE(config.itemConfig.has_value());
  EXPECT_EQ(config.itemConfig->id, 900);
  EXPECT_FALSE(ProductConfig(broken).itemConfig.has_value());
}

TEST_F(TradeOrderSvrTest, ProductsSortByItemKindThenByIdOrPropKindAndEveryPairAnswersBothWays) {
  // Replaces the default props before the game starts. Prop 3 never runs out, and 77 is left
  // without a row.
  WriteTable("config/prop", R"([{"id":1,"type":1,"validityTimeMs":1800000},{"id":3,"type":1,"validityTimeMs":-1}])");
  StartGame();
  auto product = [](int id, const std::string& item) {
    ProductDTO dto;
    dto.id = id;
    dto.itemConfig = item;
    return ProductConfig(dto);
  };
  std::vector<ProductConfig> list = {
      product(14, R"({"type":22,"id":1,"number":1})"),   // a timed prop
      product(11, R"({"type":0,"id":5,"number":100})"),  // coins
      product(16, R"({"type":22,"id":77,"number":1})"),  // a prop without its row
      product(10, "{"),                                  // no item
      product(13, R"({"type":1,"id":0,"number":60})"),   // diamonds
      product(15, R"({"type":22,"id":3,"number":1})"),   // a permanent prop of the same kind
      product(12, R"({"type":0,"id":3,"number":100})"),
  };
  for (const ProductConfig& a : list) {
    EXPECT_EQ(a.CompareTo(&a), 0) << a.id;
    EXPECT_EQ(a.CompareTo(nullptr), 1) << a.id;
    for (const ProductConfig& b : list) {
      // Sorting needs an ordering that agrees with itself, so swapping the two sides must flip the
      // sign for each pair.
      EXPECT_EQ(a.CompareTo(&b), -b.CompareTo(&a)) << a.id << " against " << b.id;
    }
  }
  std::stable_sort(list.begin(), list.end(),
                   [](const ProductConfig& a, const ProductConfig& b) { return a.CompareTo(&b) < 0; });
  std::vector<int> ids;
  for (const ProductConfig& p : list) {
    ids.push_back(p.id);
  }
  // No item comes first, then coins by item id (3 before 5), diamonds, and props. Among the props
  // the one without a row leads, and the permanent one precedes the timed one although its item id
  // is higher.
  EXPECT_EQ(ids, (std::vector<int>{10, 12, 11, 13, 16, 15, 14}));
}

}  // namespace
}  // namespace lk::test
