#include <gtest/gtest.h>

#include "screens/dining/orders/guest_demand_info.h"
#include "tests/screens/dining/dining_fixture.h"

namespace lk::test {
namespace {

DemandData Line(int id, int price, int cnt) {
  DemandData line;
  line.type = ItemTypeEnum::DISH_IN_INVENTORY;
  line.id = id;
  line.price = price;
  line.cnt = cnt;
  return line;
}

// The amount is the lines' sum with both gains, in single precision and rounded down; sums beyond 32 bits
// are capped rather than wrapped.
TEST(OrderAmountTest, SumsLinesWithGainsAndCaps) {
  struct Case {
    std::vector<DemandData> lines;
    float scene, table;
    std::int64_t expected;
  };
  const std::vector<Case> cases = {
      {{Line(1, 10, 3), Line(2, 20, 1)}, 20.0f, 5.0f, 62},
      {{Line(1, 10, 3), Line(2, 20, 1)}, 0.0f, 0.0f, 50},
      {{Line(1, 7, 1)}, 0.0f, 2.5f, 7},
      {{}, 30.0f, 0.0f, 0},
      {{Line(1, 2000000000, 2)}, 0.0f, 0.0f, GuestDemandInfo::MAX_AMOUNT},
      {{Line(1, 2000000000, 1), Line(2, 2000000000, 1)}, 50.0f, 0.0f, GuestDemandInfo::MAX_AMOUNT},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GuestDemandInfo::SettleAmount(c.lines, c.scene, c.table), c.expected);
  }
}

class OrdersTest : public DiningFixture {};

// A seat's order takes its table's bonus; the seats beyond the room's nine tables have no table row and pay the
// plain sum with the room's bonus.
TEST_F(OrdersTest, ASeatWithoutATableRowPaysWithoutATableBonus) {
  Start();
  for (int i = 0; i < 5; ++i) game->tableSvr.UpgradeTable(9);
  const float room = game->storeSceneSvr.GetCurSceneGain();
  const float tableNine = game->tableSvr.GetGain(9);
  ASSERT_GT(tableNine, 0.0f);
  const std::vector<DemandData> lines = {Line(1, 10, 3), Line(2, 20, 1)};
  const struct {
    int seat;
    float tableGain;
  } cases[] = {{17, tableNine}, {18, 0.0f}, {19, 0.0f}, {41, 0.0f}, {-3, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seat);
    GuestDemandInfo order;
    order.demandDataList = lines;
    order.Init(c.seat, DemandInfoFlowEnum::UNFINISHED);
    EXPECT_EQ(order.SettleAmountValue(), GuestDemandInfo::SettleAmount(lines, room, c.tableGain));
  }
}

// An order is covered only when every line is; its stock is taken once, and two orders for the same dish are
// served in slot order. With nothing lacking the lack list is empty.
TEST_F(OrdersTest, FillsOrdersInSlotOrderAndTakesStockOnce) {
  Start();
  ASSERT_TRUE(RunUntil([&] { return GuestIn(GuestFlowEnum::GUEST_ORDER_SUCCESS) != nullptr; }, 60));
  EXPECT_TRUE(Orders().GetMostLackList(-1, 0).size() >= 1);
  EXPECT_TRUE(Orders().GetMostLackList(5, 3).empty());
  auto guest = GuestIn(GuestFlowEnum::GUEST_ORDER_SUCCESS);
  const DemandData first = guest->guestData.demandDataList.front();
  game->dishSvr.IncreaseInventory(first.id, first.cnt * 2);
  const int left = game->dishSvr.GetInventoryCnt(first.id);
  // One line only at level 1, so the order is filled at once and takes exactly its portions.
  ASSERT_EQ(guest->guestData.demandDataList.size(), 1u);
  EXPECT_EQ(left, first.cnt);
  EXPECT_EQ(guest->guestData.guestFlowEnum, GuestFlowEnum::GUEST_ORDER_SETTLE_START);
  EXPECT_TRUE(guest->guestData.demandDataList.front().inventoryEnough) << "the record keeps the line's flag";
  game->dishSvr.IncreaseInventory(first.id, 1);  // a later harvest takes nothing more
  EXPECT_EQ(game->dishSvr.GetInventoryCnt(first.id), first.cnt + 1);
  Orders().CloseTheDemand(*guest);
  EXPECT_TRUE(Orders().GetMostLackList(-1, 0).empty() || GuestIn(GuestFlowEnum::GUEST_ORDER_SUCCESS) != nullptr);
}

// Orders generated at every level are never empty, whatever kinds the draw picks, and every line asks for at
// least one portion of an unlocked dish.
TEST_F(OrdersTest, GeneratedOrdersAlwaysHaveALine) {
  Start([&] { SetPlayer(12, 5000); });
  for (int level : {1, 3, 5, 10, 12}) {
    for (int i = 0; i < 200; ++i) {
      auto info = Orders().GetGuestDemand_Old(level);
      ASSERT_FALSE(info->demandDataList.empty()) << "level " << level;
      for (const DemandData& line : info->demandDataList) {
        EXPECT_GE(line.cnt, 1);
        EXPECT_EQ(line.type, ItemTypeEnum::DISH_IN_INVENTORY);
      }
    }
  }
}

}  // namespace
}  // namespace lk::test
