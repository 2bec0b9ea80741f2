#include <gtest/gtest.h>

#include "engine/input/collider.h"
#include "rules/events/person_event.h"
#include "screens/dining/characters/waiter.h"
#include "screens/dining/dining_ports.h"
#include "screens/dining/orders/guest_demand_ui.h"
#include "screens/dining/orders/guest_settle_ui.h"
#include "screens/shop/offers/guest_free_window.h"
#include "tests/screens/dining/dining_fixture.h"

namespace lk::test {
namespace {

class GuestVisitTest : public DiningFixture {
 protected:
  void TearDown() override {
    DiningPorts::shouldShowAdButton = nullptr;
    DiningPorts::isInHardTutorial = nullptr;
    DiningFixture::TearDown();
  }
  // Puts into the stock whatever a guest's order asks for.
  void Harvest(const Guest& guest) {
    for (const DemandData& line : guest.guestData.demandDataList) {
      game->dishSvr.IncreaseInventory(line.id, line.cnt);
    }
  }
  // The pay bubble's tap area, where a finger would press it.
  static glm::vec2 BubbleSpot(const GuestSettleUI& ui) {
    const Node& node = ui.GetNode();
    return node.WorldRect().Center();
  }
};

// A new player's first guest walks to table 1, a waiter takes the order, the harvest fills it, a tap on the pay
// bubble pays once, and the guest is served, eats and walks out; nothing of him is left afterwards.
TEST_F(GuestVisitTest, SitsOrdersPaysByTapIsServedAndLeaves) {
  Start();
  std::vector<std::pair<const Guest*, GuestFlowEnum>> seen;
  PersonEvent::ON_GUEST_COMMAND_DO.Add(this, [&](GuestFlowEnum flow, Guest& who) { seen.emplace_back(&who, flow); });
  ASSERT_TRUE(RunUntil([&] { return GuestIn(GuestFlowEnum::GUEST_ORDER_SUCCESS) != nullptr; }, 60));
  auto guest = GuestIn(GuestFlowEnum::GUEST_ORDER_SUCCESS);
  EXPECT_LE(guest->guestData.seatIdx, 1) << "only table 1 is open at level 1";
  ASSERT_FALSE(guest->guestData.demandDataList.empty());
  ASSERT_NE(guest->DemandUI(), nullptr);
  EXPECT_EQ(guest->DemandUI()->Items().size(), guest->guestData.demandDataList.size());

  const std::int64_t amount = Orders().GetDemandSettleAmount(*guest);
  EXPECT_GT(amount, 0);
  const int coins = game->userSvr.GetCoin();
  const int exp = game->userSvr.GetExp();
  Harvest(*guest);
  EXPECT_EQ(guest->guestData.guestFlowEnum, GuestFlowEnum::GUEST_ORDER_SETTLE_START);
  EXPECT_EQ(guest->DemandUI(), nullptr) << "the filled order's bubble is gone";
  GuestSettleUI* bubble = guest->SettleUI();
  ASSERT_NE(bubble, nullptr);
  Frames(2);
  TapAt(BubbleSpot(*bubble));
  EXPECT_EQ(guest->guestData.guestFlowEnum, GuestFlowEnum::GUEST_ORDER_SETTLE_DO);
  TapAt(BubbleSpot(*bubble));  // a second tap during the scan changes nothing
  Seconds(1.5);
  EXPECT_EQ(game->userSvr.GetCoin(), coins + amount);
  EXPECT_EQ(game->userSvr.GetExp(), exp + 1);
  EXPECT_EQ(guest->guestData.guestFlowEnum, GuestFlowEnum::GUEST_WAIT_DISH);

  ASSERT_TRUE(RunUntil([&] { return guest->Removed(); }, 60));
  EXPECT_EQ(game->userSvr.GetCoin(), coins + amount) << "paid once";
  const std::vector<GuestFlowEnum> road = {GuestFlowEnum::GUEST_WAIT_FOR_SERVING,
                                           GuestFlowEnum::GUEST_ORDER_START,
                                           GuestFlowEnum::GUEST_ORDER_SUCCESS,
                                           GuestFlowEnum::GUEST_ORDER_SETTLE_START,
                                           GuestFlowEnum::GUEST_ORDER_SETTLE_DO,
                                           GuestFlowEnum::GUEST_ORDER_SETTLE_END,
                                           GuestFlowEnum::GUEST_WAIT_DISH,
                                           GuestFlowEnum::GUEST_LEAVE,
                                           GuestFlowEnum::GUEST_REMOVE};
  std::vector<GuestFlowEnum> his;
  for (const auto& [who, flow] : seen) {
    if (who == guest.get()) {
      his.push_back(flow);
    }
  }
  ASSERT_GE(his.size(), road.size());
  // A step taken inside the manager's answer to the step before is heard first, so only the set is compared.
  const std::vector<GuestFlowEnum> tail(his.end() - static_cast<long>(road.size()), his.end());
  EXPECT_TRUE(std::is_permutation(tail.begin(), tail.end(), road.begin(), road.end()));
  EXPECT_EQ(his.back(), GuestFlowEnum::GUEST_REMOVE);
  for (const GuestData& record : game->guestSvr.GetGuestTotalData().guestDataList) {
    EXPECT_NE(record.guestFlowEnum, GuestFlowEnum::GUEST_REMOVE);
  }
  EXPECT_EQ(guest->guestData.guestAniEnum, GuestAniEnum::WALK_HAPPY) << "he walks out happy after eating";
  PersonEvent::ON_GUEST_COMMAND_DO.RemoveOwner(this);
}

// Without a tap the pay bubble settles by itself after ten seconds; an unserved guest fumes after 30 s and
// walks out unpaid after 90 s, his order closed.
TEST_F(GuestVisitTest, PaysByItselfOrFumesAndLeavesUnpaid) {
  Start();
  ASSERT_TRUE(RunUntil([&] { return GuestIn(GuestFlowEnum::GUEST_ORDER_SUCCESS) != nullptr; }, 60));
  auto guest = GuestIn(GuestFlowEnum::GUEST_ORDER_SUCCESS);
  const int coins = game->userSvr.GetCoin();
  Seconds(31);
  EXPECT_EQ(guest->guestData.guestAniEnum, GuestAniEnum::ANGRY);
  ASSERT_TRUE(RunUntil([&] { return guest->guestData.guestFlowEnum == GuestFlowEnum::GUEST_LEAVE; }, 61));
  EXPECT_GT(guest->guestData.seatTime, Guest::LEAVE_MS);
  EXPECT_EQ(guest->guestData.guestAniEnum, GuestAniEnum::WALK_ANGRY);
  EXPECT_EQ(Orders().FindDemand(*guest), nullptr);
  EXPECT_EQ(game->userSvr.GetCoin(), coins);

  ASSERT_TRUE(RunUntil([&] { return GuestIn(GuestFlowEnum::GUEST_ORDER_SUCCESS) != nullptr; }, 60));
  auto next = GuestIn(GuestFlowEnum::GUEST_ORDER_SUCCESS);
  const std::int64_t amount = Orders().GetDemandSettleAmount(*next);
  const int before = game->userSvr.GetCoin();
  Harvest(*next);
  ASSERT_NE(next->SettleUI(), nullptr);
  Seconds(9);
  EXPECT_EQ(game->userSvr.GetCoin(), before);
  Seconds(2);
  EXPECT_EQ(game->userSvr.GetCoin(), before + amount);
  EXPECT_EQ(next->SettleUI(), nullptr);
}

// A guest hidden by a table's upgrade still plays his clips, so one served meanwhile still walks out; his pay
// bubble takes no taps while hidden.
TEST_F(GuestVisitTest, HiddenGuestStillFinishesHisVisit) {
  Start();
  ASSERT_TRUE(RunUntil([&] { return GuestIn(GuestFlowEnum::GUEST_ORDER_SUCCESS) != nullptr; }, 60));
  auto guest = GuestIn(GuestFlowEnum::GUEST_ORDER_SUCCESS);
  guest->UIState(false);
  Harvest(*guest);
  ASSERT_NE(guest->SettleUI(), nullptr);
  EXPECT_FALSE(guest->SettleUI()->GetNode().GetComponent<Collider>()->Enabled());
  ASSERT_TRUE(RunUntil([&] { return guest->Removed(); }, 60));
}

// A room full of fuming guests offers the guest-free period, but not over a hard tutorial: the offer is spent
// there all the same and comes again later, when the window opens for the next guest who fumes.
TEST_F(GuestVisitTest, TheGuestFreeOfferWaitsOutAHardTutorial) {
  Start();
  game->userSvr.IncreaseExp(100000);
  Frames(1);
  ASSERT_EQ(StoreScene::INSTANCE->GetUnlockSeatCnt(), 6);
  bool hardTutorial = true;
  DiningPorts::shouldShowAdButton = [](const std::string&) { return true; };
  DiningPorts::isInHardTutorial = [&hardTutorial] { return hardTutorial; };
  Guests().guestFirstCanShow = true;
  // Three of the six guests must fume before the offer comes.
  ASSERT_TRUE(RunUntil([&] { return game->guestSvr.GetAngryGuestCnt() >= 3; }, 90));
  Frames(2);
  EXPECT_EQ(OpenWindow<GuestFreeWindow>(), nullptr);
  EXPECT_FALSE(Guests().guestFirstCanShow) << "the offer is spent although it did not open";

  hardTutorial = false;
  Guests().guestFirstCanShow = true;
  const int angry = game->guestSvr.GetAngryGuestCnt();
  ASSERT_TRUE(RunUntil([&] { return game->guestSvr.GetAngryGuestCnt() > angry; }, 60));
  Frames(2);
  EXPECT_NE(OpenWindow<GuestFreeWindow>(), nullptr);
}

}  // namespace
}  // namespace lk::test
