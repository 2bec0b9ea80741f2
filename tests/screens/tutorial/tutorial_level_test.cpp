#include <gtest/gtest.h>

#include "engine/widgets/button.h"
#include "presentation/events/tile_event_holder.h"
#include "presentation/events/window_event_holder.h"
#include "presentation/ui/window_base.h"
#include "rules/events/user_event_holder.h"
#include "rules/records/enums/scene_enums.h"
#include "screens/board/conveyor_tile_mgr.h"
#include "screens/board/merge_tile_mgr.h"
#include "screens/dining/characters/guest_mgr.h"
#include "screens/dining/orders/demand_mgr.h"
#include "screens/dining/room/home_camera_mgr.h"
#include "screens/dining/room/store_scene.h"
#include "screens/dining/room/store_sub_scene.h"
#include "screens/tutorial/tutorial_level3.h"
#include "screens/tutorial/tutorial_level7.h"
#include "tests/screens/tutorial/tutorial_env.h"

namespace lk::test {
namespace {

class TutorialLevelTest : public TutorialEnv {
 protected:
  // The player reaches a level during play, as the level-up does it, and confirms the level-up window.
  void Reach(int level) {
    SetLevel(level);
    UserEventHolder::ON_LEVEL_CHANGE.Raise(level);
    Wait(0.5);
    ConfirmLevelUps();
    Wait(0.1);
  }
  glm::vec2 FocusCentre() { return glm::vec2(Overlay().focusAreaCenterRt->WorldPosition()); }
  void Rich() { game->userSvr.IncreaseCoin(1'000'000); }
};

TEST_F(TutorialLevelTest, LevelThreeLeadsToTheLeftRoomAndItsUnlockThenTheRoomsScrollFreely) {
  Start();
  Rich();
  Reach(3);
  ASSERT_TRUE(Running());
  EXPECT_EQ(HomeCameraMgr::INSTANCE->LockType(), SubSceneChangeLockEnum::LOCK_RIGHT);
  EXPECT_TRUE(Overlay().dragRightArrowAnimator->GetNode().ActiveInHierarchy());
  const float y = StoreScene::INSTANCE->GetNode().WorldPosition().y;

  // A short drag snaps back to the main room; the step goes on waiting with its finger up.
  driver->Drag({-20.0f, y}, {20.0f, y}, 0.3);
  Wait(1.0);
  EXPECT_TRUE(FingerShown());
  EXPECT_FALSE(StoreScene::INSTANCE->GetAimSubScene(0)->Unlock());

  // The finger's whole way takes the view to the left room.
  Shot("level3_drag.png");
  driver->Drag({-250.0f, y}, {250.0f, y}, 0.5);
  Wait(1.5);
  EXPECT_FALSE(FingerShown());
  EXPECT_FALSE(Overlay().dragRightArrowAnimator->GetNode().ActiveInHierarchy());
  EXPECT_EQ(HomeCameraMgr::INSTANCE->LockType(), SubSceneChangeLockEnum::UNLOCK);
  Node* unlock = StoreScene::INSTANCE->GetAimSubScene(0)->GetUnlockButton();
  ASSERT_NE(unlock, nullptr);
  EXPECT_EQ(FocusCentre(), glm::vec2(unlock->WorldPosition()));
  Shot("level3_unlock.png");
  TapAt(FocusCentre());
  Wait(0.5);
  EXPECT_TRUE(StoreScene::INSTANCE->GetAimSubScene(0)->Unlock());
  EXPECT_FALSE(Running());

  // Unlocking another room later leaves the overlay alone.
  StoreScene::INSTANCE->UnlockSubScene(2);
  EXPECT_FALSE(Running());
  EXPECT_FALSE(Overlay().hardTutorial->ActiveSelf());
}

TEST_F(TutorialLevelTest, LevelThreeMaskPressOnlyEndsTheSecondStep) {
  Start();
  Reach(3);
  const float y = StoreScene::INSTANCE->GetNode().WorldPosition().y;
  TapAt(driver->PointOf("build0"));  // a mask: nothing in the first step
  EXPECT_TRUE(Running());
  EXPECT_TRUE(FingerShown());
  driver->Drag({-250.0f, y}, {250.0f, y}, 0.5);
  Wait(1.5);
  ASSERT_TRUE(Running());
  TapAt(driver->PointOf("build0"));
  EXPECT_FALSE(Running());
  EXPECT_FALSE(StoreScene::INSTANCE->GetAimSubScene(0)->Unlock());
}

TEST_F(TutorialLevelTest, LevelSevenOpensTheBeltAndSendsADishThereAndBack) {
  Start();
  Put(1, 0, 2);
  Reach(7);
  ASSERT_TRUE(Running());

  // A tap anywhere goes on, and reaches nothing below.
  const int coins = game->userSvr.GetCoin();
  TapAt(driver->PointOf("build0"));
  EXPECT_EQ(game->userSvr.GetCoin(), coins);
  ASSERT_TRUE(FingerShown());
  EXPECT_FALSE(ConveyorTileMgr::INSTANCE->IsUnlock());
  TapAt(driver->PointOf("build0"));  // outside the hole: nothing
  EXPECT_FALSE(ConveyorTileMgr::INSTANCE->IsUnlock());
  TapFinger();
  ASSERT_TRUE(ConveyorTileMgr::INSTANCE->IsUnlock());
  Wait(0.2);

  // Only the first row and the belt take the dish: a drop on the second row sends it home.
  ASSERT_TRUE(FingerShown());
  DragBetween("tile1", "tile7");
  EXPECT_EQ(Tile(1).state, TileStateEnum::NORMAL_DISH_PRODUCING);
  EXPECT_FALSE(TileStateUtil::IsDish(Tile(7).state));
  // A move within the first row is allowed and does not go on.
  DragBetween("tile1", "tile2");
  ASSERT_EQ(Tile(2).state, TileStateEnum::NORMAL_DISH_PRODUCING);
  EXPECT_TRUE(FingerShown());
  Shot("level7_to_belt.png");
  DragBetween("tile2", "belt0");
  EXPECT_EQ(Tile(2).state, TileStateEnum::UNLOCK);
  EXPECT_EQ(Tile(1).state, TileStateEnum::UNLOCK);
  Wait(0.2);

  // Back onto the board.
  ASSERT_TRUE(FingerShown());
  Shot("level7_back.png");
  // The finger goes back to the tile the dish came from.
  driver->Drag(driver->PointOf("belt0"), driver->PointOf("tile1"), 0.5);
  Wait(0.3);
  EXPECT_EQ(Tile(1).state, TileStateEnum::NORMAL_DISH_PRODUCING);
  EXPECT_TRUE(Running());
  TapAt({0.0f, 0.0f});
  EXPECT_FALSE(Running());
}

TEST_F(TutorialLevelTest, LevelSevenOnAFullBoardWithoutADishForTheBeltCompletesAtOnce) {
  Start();
  SetLevel(7);
  for (int id = 0; id < 18; ++id) {
    if (!TileStateUtil::IsLock(Tile(id).state) || id < 6) {
      Put(id, 0, 1, TileStateEnum::NORMAL_DISH_BUILDING);
    }
  }
  Reach(7);
  TapAt({0.0f, 0.0f});
  TapFinger();
  Wait(0.2);
  EXPECT_FALSE(Running());
  DragBetween("tile1", "tile2");  // input is free again
  EXPECT_FALSE(Overlay().isNeedToLimitDragMergeTile);
}

// Windows that are not there leave nothing to press: each of these tutorials lets go instead of locking the game.
// A window closed under a step (by code here: the close buttons lie outside the holes) ends that tutorial: the
// input is free again and the offers it held back come back. Closes the script makes itself do not count.
TEST_F(TutorialLevelTest, ATutorialWhoseWindowIsClosedUnderItLetsGo) {
  Start();
  Rich();
  const int guestFirst = GuestMgr::INSTANCE->guestFirstSwitch;
  const int waiterTip = DemandMgr::INSTANCE->waiterTipSwitch;
  struct Case {
    int level;
    const char* window;
  };
  for (const Case& c : {Case{5, "BusinessSkillWindow"}, Case{10, "ShopWindow"}, Case{15, "DishHandbookDetailWindow"}}) {
    SCOPED_TRACE(c.level);
    Reach(c.level);
    ASSERT_TRUE(Running());
    if (!FingerShown()) {
      TapAt({0.0f, 0.0f});  // past the first explanation
      Wait(0.1);
    }
    TapFinger();
    Wait(0.6);
    Node* node = driver->Find(c.window);
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(Running());
    auto* window = dynamic_cast<WindowBase*>(node->FindComponentByName(c.window));
    ASSERT_NE(window, nullptr);
    window->Close();
    Wait(0.6);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(Overlay().blockInputLayer->ActiveSelf());
    EXPECT_EQ(GuestMgr::INSTANCE->guestFirstSwitch, guestFirst);
    EXPECT_EQ(DemandMgr::INSTANCE->waiterTipSwitch, waiterTip);
  }
}

}  // namespace
}  // namespace lk::test
