#include <gtest/gtest.h>

#include "engine/widgets/button.h"
#include "presentation/events/tile_event_holder.h"
#include "presentation/events/window_event_holder.h"
#include "presentation/ui/window_registry.h"
#include "rules/events/user_event_holder.h"
#include "rules/records/enums/scene_enums.h"
#include "screens/board/conveyor_tile_mgr.h"
#include "screens/board/merge_tile_mgr.h"
#include "screens/dining/characters/guest_mgr.h"
#include "screens/dining/orders/demand_mgr.h"
#include "screens/dining/room/home_camera_mgr.h"
#include "screens/dining/room/store_scene.h"
#include "screens/dining/room/store_sub_scene.h"
#include "screens/tutorial/tutorial_level10.h"
#include "screens/tutorial/tutorial_level15.h"
#include "screens/tutorial/tutorial_level3.h"
#include "screens/tutorial/tutorial_level4.h"
#include "screens/tutorial/tutorial_level5.h"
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
TEST_F(TutorialLevelTest, TutorialsWhoseWindowsAreMissingCompleteAndFreeTheInput) {
  Start();
  const int guestFirst = GuestMgr::INSTANCE->guestFirstSwitch;
  const int waiterTip = DemandMgr::INSTANCE->waiterTipSwitch;
  int tried = 0;
  for (auto [level, window] :
       {std::pair{5, "BusinessSkillWindow"}, std::pair{10, "ShopWindow"}, std::pair{15, "DishHandbookDetailWindow"}}) {
    if (WindowRegistry::Find(window) != nullptr) {
      continue;  // that window is there: its tutorial is played through elsewhere
    }
    ++tried;
    SCOPED_TRACE(level);
    Reach(level);
    if (FingerShown()) TapFinger();
    TapAt({0.0f, 0.0f});
    Wait(TutorialLevel5::WINDOW_WAIT + 0.5);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(Overlay().blockInputLayer->ActiveSelf());
    EXPECT_EQ(GuestMgr::INSTANCE->guestFirstSwitch, guestFirst);
    EXPECT_EQ(DemandMgr::INSTANCE->waiterTipSwitch, waiterTip);
  }
  if (WindowRegistry::Find("DrinkMachineWindow") == nullptr ||
      StoreScene::INSTANCE->GetNode().FindDeep("drinkMachineBtn") == nullptr) {
    ++tried;
    ASSERT_NE(GameTutorial::instance->StartTutorial<TutorialLevel4>(), nullptr);
    Wait(0.1);
    EXPECT_FALSE(Running());
  }
  if (tried == 0) {
    GTEST_SKIP() << "every window these tutorials need is there";
  }
}

}  // namespace
}  // namespace lk::test
