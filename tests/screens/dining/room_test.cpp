#include <gtest/gtest.h>

#include "engine/widgets/button.h"
#include "presentation/events/store_scene_event_holder.h"
#include "rules/events/person_event.h"
#include "rules/events/table_event_holder.h"
#include "screens/dining/room/store_sub_scene.h"
#include "screens/dining/room/table.h"
#include "tests/screens/dining/dining_fixture.h"

namespace lk::test {
namespace {

class RoomTest : public DiningFixture {
 protected:
  HomeCameraMgr& Camera() { return *HomeCameraMgr::INSTANCE; }
  static constexpr glm::vec2 MIDDLE{0.0f, 300.0f};
};

// Tables 3 and 2 appear at levels 2 and 3; the seats and their indexes follow the tables.
TEST_F(RoomTest, MainRoomGrowsWithTheLevel) {
  Start();
  EXPECT_EQ(StoreScene::INSTANCE->GetUnlockSeatCnt(), 2);
  game->userSvr.IncreaseExp(100000);
  Frames(1);
  const int level = game->userSvr.GetLevel();
  ASSERT_GE(level, 3);
  EXPECT_EQ(StoreScene::INSTANCE->GetUnlockSeatCnt(), 6);
  std::vector<int> indexes;
  for (Seat* seat : StoreScene::INSTANCE->GetUnlockSeatList()) {
    indexes.push_back(seat->SeatIndex());
  }
  EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  Table& first = *StoreScene::INSTANCE->GetAimSubScene(1)->TableList().front();
  EXPECT_EQ(first.TableId(), 1);
  EXPECT_TRUE(first.GetSeat(0).FlipX());
  EXPECT_FLOAT_EQ(first.GetGuestPos(1).x - first.GetGuestPos(0).x, 0.7f * first.TableWidth() * 100.0f);
}

// Below level 3 the rooms do not scroll; the level-up to 3 frees them at once, and a restart keeps them free.
// A drag of more than 1.125 units snaps to the left room, a shorter one springs back, and the side room's coin
// button opens it once the coins suffice.
TEST_F(RoomTest, DragToTheLeftRoomAndBuyIt) {
  Start();
  Drag(MIDDLE, MIDDLE + glm::vec2(300.0f, 0.0f));
  Seconds(0.5);
  EXPECT_EQ(Camera().CurSceneStay(), 1);
  EXPECT_FLOAT_EQ(Camera().SceneX(), 0.0f);
  EXPECT_EQ(Camera().LockType(), SubSceneChangeLockEnum::LOCK_ALL);
  while (game->userSvr.GetLevel() < 2) {
    game->userSvr.IncreaseExp(1);
  }
  EXPECT_EQ(Camera().LockType(), SubSceneChangeLockEnum::LOCK_ALL) << "level 2 still holds the rooms";
  while (game->userSvr.GetLevel() < 3) {
    game->userSvr.IncreaseExp(1);
  }
  EXPECT_EQ(Camera().LockType(), SubSceneChangeLockEnum::UNLOCK);
  Frames(1);
  Drag(MIDDLE, MIDDLE + glm::vec2(300.0f, 0.0f));
  Seconds(0.5);
  EXPECT_EQ(Camera().CurSceneStay(), 0) << "the rooms follow the level-up without a restart";
  Camera().GoToSubScene(1, 0.0f);
  Frames(1);
  SetPlayer(3, 100);
  Restart();
  EXPECT_EQ(Camera().LockType(), SubSceneChangeLockEnum::UNLOCK);
  Drag(MIDDLE, MIDDLE + glm::vec2(100.0f, 0.0f));
  Seconds(0.5);
  EXPECT_EQ(Camera().CurSceneStay(), 1);
  EXPECT_FLOAT_EQ(Camera().SceneX(), 0.0f);
  int reached = -1;
  StoreSceneEventHolder::ON_STORE_SUB_SCENE_CHANGE_EVENT.Add(this, [&](int id) { reached = id; });
  Drag(MIDDLE, MIDDLE + glm::vec2(200.0f, 0.0f));
  Seconds(0.5);
  EXPECT_EQ(Camera().CurSceneStay(), 0);
  EXPECT_FLOAT_EQ(Camera().SceneX(), 750.0f);
  EXPECT_EQ(reached, 0);
  StoreSceneEventHolder::ON_STORE_SUB_SCENE_CHANGE_EVENT.RemoveOwner(this);

  StoreSubScene& left = *StoreScene::INSTANCE->GetAimSubScene(0);
  Node* coinButton = left.GetUnlockButton();
  ASSERT_NE(coinButton, nullptr);
  ASSERT_TRUE(coinButton->ActiveInHierarchy());
  const int seats = StoreScene::INSTANCE->GetUnlockSeatCnt();
  Tap(*coinButton);
  EXPECT_FALSE(left.Unlock()) << "100 coins do not buy the room";
  EXPECT_EQ(game->userSvr.GetCoin(), 100);
  EXPECT_TRUE(DismissWindow("SubsidyWindow")) << "the shortage offers coins over the room";
  const int price = game->storeSceneSvr.GetUnlockCost(0);
  game->userSvr.IncreaseCoin(price);
  Tap(*coinButton);
  EXPECT_TRUE(left.Unlock());
  EXPECT_FALSE(coinButton->ActiveInHierarchy());
  EXPECT_EQ(game->userSvr.GetCoin(), 100);
  EXPECT_EQ(StoreScene::INSTANCE->GetUnlockSeatCnt(), seats + 6);
}

// An upgrade shown with its clip pauses every person until it ends, then they go on; a table out of sight
// upgrades at once, with no pause.
TEST_F(RoomTest, TableUpgradePausesPeopleUntilItsClipEnds) {
  Start([&] { SetPlayer(3, 100000); });
  ASSERT_TRUE(RunUntil([&] { return !Guests().GuestList().empty(); }, 10));
  game->tableSvr.UpgradeTable(1);
  TableEventHolder::ON_TABLE_ANIM_CAN_PLAY.Raise();
  EXPECT_LE(Guests().guestFlowState, 0);
  EXPECT_FALSE(WaiterMgr::INSTANCE->WaiterFlowStateOn());
  Table& table = *StoreScene::INSTANCE->GetAimSubScene(1)->TableList().front();
  EXPECT_TRUE(table.Upgrading());
  Seconds(0.3);
  Shot("table_upgrade_clip");
  Seconds(1.6);
  Shot("table_upgrade_light");
  ASSERT_TRUE(RunUntil([&] { return !table.Upgrading(); }, 10));
  EXPECT_EQ(Guests().guestFlowState, 1);
  EXPECT_TRUE(WaiterMgr::INSTANCE->WaiterFlowStateOn());

  game->tableSvr.UpgradeTable(4);  // in the closed left room, not shown
  TableEventHolder::ON_TABLE_ANIM_CAN_PLAY.Raise();
  EXPECT_EQ(Guests().guestFlowState, 1);
}

// A new restaurant closes both side rooms again and clears the room; the view is held on the main room and no
// guest comes until the change has played, then the new guests are announced and the rooms scroll again.
TEST_F(RoomTest, NewRestaurantClosesSideRoomsAndHoldsGuestsUntilItHasPlayed) {
  Start([&] {
    SetPlayer(6, 100000);
    game->storeSceneSvr.UnlockSubScene(0);
  });
  ASSERT_TRUE(StoreScene::INSTANCE->GetAimSubScene(0)->Unlock());
  ASSERT_TRUE(RunUntil([&] { return Guests().GuestList().size() >= 3; }, 30));
  Camera().GoToSubScene(0, 0.0f);
  Frames(1);
  int announced = 0;
  PersonEvent::ON_GUEST_UNLOCK.Add(this, [&](const std::vector<int>&) { ++announced; });
  ASSERT_TRUE(game->storeSceneSvr.StoreSceneUpgrade(2));
  StoreSceneEventHolder::ON_STORE_SCENE_UPGRADE.Raise();
  Frames(1);
  EXPECT_TRUE(Guests().GuestList().empty()) << "everyone leaves the old restaurant at once";
  EXPECT_FALSE(StoreScene::INSTANCE->GetAimSubScene(0)->Unlock());
  EXPECT_EQ(Camera().CurSceneStay(), 1);
  EXPECT_EQ(Camera().LockType(), SubSceneChangeLockEnum::LOCK_ALL);
  Seconds(1);
  Shot("store_scene_change");
  EXPECT_TRUE(Guests().GuestList().empty()) << "no guest while the change plays";
  EXPECT_EQ(announced, 0);
  ASSERT_TRUE(RunUntil([&] { return announced == 1; }, 20));
  EXPECT_EQ(Camera().LockType(), SubSceneChangeLockEnum::UNLOCK);
  EXPECT_TRUE(RunUntil([&] { return !Guests().GuestList().empty(); }, 10)) << "guests come again";
  PersonEvent::ON_GUEST_UNLOCK.RemoveOwner(this);
  DismissWindow("UnlockNewGuestWindow");
  Seconds(5);
  Shot("store_scene_new");
}

}  // namespace
}  // namespace lk::test
