#include <algorithm>
#include <string>

#include "rules/records/profile/user_svr.h"
#include "rules/services/mall_svr.h"
#include "rules/services/trade_order_records.h"
#include "rules/services/trade_order_svr.h"
#include "screens/shop/mall/mall_mgr.h"
#include "standin/sdk/standin_sdk.h"
#include "standin/standin_game_server.h"
#include "tests/app/app_fixture.h"

namespace lk::test {
namespace {

constexpr const char* FINISH = "/api/v2/trade/order/finish";
constexpr const char* GET_ORDER = "/api/v2/trade/order/get";
constexpr int ORDER_STATE_CHANGE = 3102;
constexpr int DIAMONDS_60 = 2;  // the stand-in catalogue's pack of 60 diamonds

// A paid order whose finish the server refuses with "state changed" means that no goods are due. The server later
// reporting the order finished must not bring them: not at once and not at any later start. The refusal comes
// either while the player is buying, or at the next start, for a purchase that the game quit in the middle of.
class RefusedOrderTest : public AppFixture, public ::testing::WithParamInterface<bool> {
 protected:
  StandinGameServer& Server() { return world->Host()->GameServer(); }

  void RefuseNextFinish() {
    StandinFaultPlan plan;
    plan.fault = StandinFault::REFUSE;
    plan.path = FINISH;
    plan.code = ORDER_STATE_CHANGE;
    Server().SetFault(plan);
  }

  // Buys the pack through the mall, with the SDK paying at once; the purchase's ending lands in `ended`.
  void BuyDiamonds() {
    const auto products = MallSvr::INSTANCE->GetAimTypeProductList(ProductCategoryEnum::RECHARGE);
    const auto pack =
        std::find_if(products.begin(), products.end(), [](const ProductDTO& p) { return p.id == DIAMONDS_60; });
    ASSERT_NE(pack, products.end());
    const ProductConfig config(*pack);
    world->Sdk()->SetPayOutcome(StandinPayOutcome::OK);
    MallMgr::INSTANCE->TryBuyProduct(
        &config, [this] { ended = "success"; }, [this] { ended = "failure"; });
    driver->Wait(5.0);
  }

  std::string ended;
};

TEST_P(RefusedOrderTest, ARefusedFinishGrantsNothingEvenWhenTheServerLaterCallsTheOrderFinished) {
  const bool refusedWhileBuying = GetParam();
  Start();
  ASSERT_TRUE(Until("OpenSceneAnimation"));
  driver->Wait(3.0);
  const int diamonds = UserSvr::INSTANCE->GetDiamond();

  if (refusedWhileBuying) {
    RefuseNextFinish();
    BuyDiamonds();
    EXPECT_EQ(ended, "failure");
  } else {
    // The finish never gets an answer, and the player quits while the mall still waits for it.
    StandinFaultPlan plan;
    plan.fault = StandinFault::DROP;
    plan.path = FINISH;
    plan.count = 1000;
    Server().SetFault(plan);
    BuyDiamonds();
    EXPECT_EQ(ended, "");
    Stop();
    RefuseNextFinish();
    time.Advance(60.0);
    Start();
    ASSERT_TRUE(InHome());
    EXPECT_EQ(Server().FaultsPlayed(), 1) << "the start did not ask for the paid order to be finished";
  }
  ASSERT_FALSE(TradeOrderSvr::INSTANCE->GetTradeOrderDataList().empty());
  const std::string id = TradeOrderSvr::INSTANCE->GetTradeOrderDataList().back().id;
  EXPECT_EQ(UserSvr::INSTANCE->GetDiamond(), diamonds);
  EXPECT_FALSE(TradeOrderSvr::INSTANCE->IsOrderFinished(id));

  Server().SetFault({});
  ASSERT_TRUE(Server().PutOrderState(id, static_cast<int>(TradeOrderStateEnum::FINISHED)));
  for (int start = 1; start <= 3; ++start) {
    http.clear();
    Restart();
    ASSERT_TRUE(InHome());
    driver->Wait(2.0);
    EXPECT_EQ(UserSvr::INSTANCE->GetDiamond(), diamonds) << "start " << start;
    EXPECT_FALSE(TradeOrderSvr::INSTANCE->IsOrderFinished(id)) << "start " << start;
    EXPECT_EQ(TradeOrderSvr::INSTANCE->GetProductBuyTime(DIAMONDS_60), 0) << "start " << start;
    EXPECT_FALSE(Sent(GET_ORDER)) << "start " << start << " fetched the refused order again";
    EXPECT_FALSE(Sent(FINISH)) << "start " << start << " asked to finish the refused order again";
  }
}

INSTANTIATE_TEST_SUITE_P(WhileBuyingOrAtTheNextStart, RefusedOrderTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "WhileBuying" : "AtTheNextStart";
                         });

}  // namespace
}  // namespace lk::test
