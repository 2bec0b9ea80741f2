// Trade orders from creation through payment to delivery.

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/standin/server_fixture.h"

namespace lk {
namespace {

constexpr int DIAMONDS = 1002;

class StandinOrderTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    Login("alice", "g");
  }

  Outcome<TradeOrderDTO> Create(int productId) {
    Outcome<TradeOrderDTO> out;
    auto [ok, fail] = Into(out);
    client->CreateTradeOrder(7, productId, 1, "1.0.0", "zelto_hw", ok, fail);
    EXPECT_EQ(out.calls, 1);
    return out;
  }

  // The stand-in SDK's notice that the player paid.
  int Pay(const std::string& id) {
    httplib::Client raw(server->BaseUrl());
    const auto result = raw.Post("/standin/pay", "tradeOrderId=" + id, "application/x-www-form-urlencoded");
    return result ? result->status : -1;
  }

  int Code(void (HttpServerMgr::*call)(const std::string&, HttpServerMgr::DoneCallback, HttpServerMgr::FailCallback),
           const std::string& id) {
    Outcome<Done> out;
    auto [ok, fail] = Into(out);
    (client.get()->*call)(id, ok, fail);
    EXPECT_EQ(out.calls, 1);
    return out.ok ? 0 : out.code;
  }

  int Finish(const std::string& id) { return Code(&HttpServerMgr::FinishTradeOrder, id); }

  int Cancel(const std::string& id) {
    Outcome<Done> out;
    auto [ok, fail] = Into(out);
    client->TradeOrderPayCancel(id, "player cancelled", ok, fail);
    return out.ok ? 0 : out.code;
  }

  int Fail(const std::string& id) {
    Outcome<Done> out;
    auto [ok, fail] = Into(out);
    client->TradeOrderPayFail(id, "", ok, fail);  // an empty value is sent but not signed
    return out.ok ? 0 : out.code;
  }

  std::vector<TradeOrderDTO> Paid() {
    Outcome<GetTradeOrderListDTO> out;
    auto [ok, fail] = Into(out);
    client->GetPaySuccessTradeOrder(ok, fail);
    EXPECT_TRUE(out.ok && out.value);
    return out.value ? out.value->tradeOrderList : std::vector<TradeOrderDTO>{};
  }
};

TEST_F(StandinOrderTest, ANewOrderWaitsForPaymentAndCarriesItsProduct) {
  nowMs = 1767000123456;
  const auto out = Create(DIAMONDS);
  ASSERT_TRUE(out.ok && out.value);
  const TradeOrderDTO& order = *out.value;
  EXPECT_FALSE(order.id.empty());
  EXPECT_EQ(order.state, 0);
  EXPECT_EQ(order.productId, DIAMONDS);
  EXPECT_EQ(order.userLevel, 7);
  EXPECT_EQ(order.totalAmount, 600);
  EXPECT_EQ(order.realPayAmount, 0);
  EXPECT_EQ(order.title, "60 diamonds");
  EXPECT_EQ(order.createTimestampSec, 1767000123);
  const auto detail = nlohmann::json::parse(order.productDetail);
  EXPECT_EQ(detail["id"], DIAMONDS);
  EXPECT_EQ(detail["itemConfig"], "{\"type\":1,\"id\":0,\"number\":60}");

  const auto unknown = Create(4242);
  EXPECT_FALSE(unknown.ok);
  EXPECT_EQ(unknown.code, 404);
}

TEST_F(StandinOrderTest, PaidOrdersAreListedUntilFinishedAndFinishingAgainSucceeds) {
  const std::string id = Create(DIAMONDS).value->id;
  EXPECT_TRUE(Paid().empty());
  EXPECT_EQ(Finish(id), 3102);  // not paid yet
  EXPECT_EQ(Pay(id), 200);
  EXPECT_EQ(Pay(id), 200);  // a repeated notice changes nothing
  const auto paid = Paid();
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].id, id);
  EXPECT_EQ(paid[0].state, 1);
  EXPECT_EQ(paid[0].realPayAmount, 600);

  Outcome<TradeOrderDTO> got;
  auto [ok, fail] = Into(got);
  client->GetTradeOrder(id, ok, fail);
  ASSERT_TRUE(got.value);
  EXPECT_EQ(got.value->state, 1);

  EXPECT_EQ(Finish(id), 0);
  EXPECT_EQ(Finish(id), 0);
  EXPECT_TRUE(Paid().empty());
  EXPECT_EQ(server->Order(id)->state, 4);
  EXPECT_EQ(Cancel(id), 3102);
}

TEST_F(StandinOrderTest, CancelAndFailOnlyMoveAWaitingOrder) {
  const std::string cancelled = Create(DIAMONDS).value->id;
  EXPECT_EQ(Cancel(cancelled), 0);
  EXPECT_EQ(server->Order(cancelled)->state, 3);
  EXPECT_EQ(Cancel(cancelled), 3102);
  EXPECT_EQ(Fail(cancelled), 3102);
  EXPECT_EQ(Pay(cancelled), 409);
  EXPECT_EQ(Finish(cancelled), 3102);

  const std::string failed = Create(DIAMONDS).value->id;
  EXPECT_EQ(Fail(failed), 0);
  EXPECT_EQ(server->Order(failed)->state, 2);
  EXPECT_EQ(Pay(failed), 409);
}

TEST_F(StandinOrderTest, UnknownOrdersAndOtherAccountsOrdersDoNotExist) {
  EXPECT_EQ(Finish("LK404"), 3101);
  EXPECT_EQ(Cancel("LK404"), 3101);
  EXPECT_EQ(Fail("LK404"), 3101);
  EXPECT_EQ(Pay("LK404"), 404);
  Outcome<TradeOrderDTO> got;
  auto [ok, fail] = Into(got);
  client->GetTradeOrder("LK404", ok, fail);
  EXPECT_EQ(got.code, 3101);
  // A space and a plus in a query value are signed raw and arrive raw.
  Outcome<TradeOrderDTO> odd;
  auto [ok2, fail2] = Into(odd);
  client->GetTradeOrder("LK 404+1", ok2, fail2);
  EXPECT_EQ(odd.code, 3101);
  EXPECT_NE(transport->lastUrl.find("tradeOrderId=LK+404%2b1"), std::string::npos) << transport->lastUrl;

  const std::string alices = Create(DIAMONDS).value->id;
  EXPECT_EQ(Pay(alices), 200);
  Login("bob", "b");
  EXPECT_EQ(Finish(alices), 3101);
  EXPECT_TRUE(Paid().empty());
}

TEST_F(StandinOrderTest, OrderIdsAreNeverReusedAndOrdersSurviveARestart) {
  const std::string first = Create(DIAMONDS).value->id;
  const std::string second = Create(DIAMONDS).value->id;
  EXPECT_NE(first, second);
  EXPECT_EQ(Pay(second), 200);
  RestartServer();
  const std::string third = Create(DIAMONDS).value->id;
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
  const auto paid = Paid();
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].id, second);
}

}  // namespace
}  // namespace lk
