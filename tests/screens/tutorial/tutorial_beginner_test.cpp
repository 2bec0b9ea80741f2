#include <gtest/gtest.h>

#include "rules/records/enums/person_enums.h"
#include "screens/dining/characters/guest.h"
#include "screens/dining/characters/guest_mgr.h"
#include "screens/tutorial/tutorial_beginner.h"
#include "tests/screens/tutorial/tutorial_env.h"

namespace lk::test {
namespace {

class TutorialBeginnerTest : public TutorialEnv {
 protected:
  void StartBeginner() {
    Start();
    ASSERT_TRUE(static_cast<bool>(HomeSetup::showTutorialBeginner));
    HomeSetup::showTutorialBeginner();
    ASSERT_TRUE(Running());
    Wait(TutorialBeginner::START_DELAY + 0.1);
  }
  int Coins() const { return game->userSvr.GetCoin(); }
  std::size_t Guests() const { return GuestMgr::INSTANCE->GuestList().size(); }
};

TEST_F(TutorialBeginnerTest, FollowingTheFingerBuildsMergesTwiceHarvestsAndTakesAPaymentThenTheRoomGoesOn) {
  StartBeginner();
  ASSERT_EQ(Guests(), 2u);
  const int startCoins = Coins();

  // Build: only the first build button takes the press.
  ASSERT_TRUE(FingerShown());
  TapAt(driver->PointOf("build1"));
  TapAt(driver->PointOf("avatarBtn"));
  EXPECT_EQ(Coins(), startCoins);
  EXPECT_EQ(OpenWindows(), 0u);
  Shot("beginner_build.png");
  TapFinger();
  EXPECT_EQ(Tile(1).state, TileStateEnum::NORMAL_DISH_BUILDING);

  // While it builds every touch is swallowed, the focused tiles included.
  TapAt(driver->PointOf("build0"));
  EXPECT_EQ(Tile(2).state, TileStateEnum::UNLOCK);
  const DishConfig& first = *game->dishConfigMgr.Get(0);
  Wait(first.buildTime / 1000.0 + 0.5);
  ASSERT_EQ(Tile(1).state, TileStateEnum::NORMAL_DISH_PRODUCING);
  ASSERT_EQ(Tile(2).state, TileStateEnum::NORMAL_DISH_PRODUCING);

  // First merge, in the finger's direction; a drop outside the two tiles sends the dish home first.
  driver->Drag(driver->PointOf("tile1"), driver->PointOf("tile1") + glm::vec2(0.0f, -244.0f), 0.4);
  Wait(0.2);
  for (int id = 4; id < 18; ++id) {
    EXPECT_FALSE(TileStateUtil::IsDish(Tile(id).state)) << id;
  }
  EXPECT_EQ(Tile(1).state, TileStateEnum::NORMAL_DISH_PRODUCING);
  Shot("beginner_merge1.png");
  DragBetween("tile1", "tile2");
  ASSERT_EQ(Tile(2).dishData->level, 2);

  // Second merge: the tutorial put a level-2 dish on the third tile.
  ASSERT_EQ(Tile(3).state, TileStateEnum::NORMAL_DISH_PRODUCING);
  DragBetween("tile2", "tile3");
  ASSERT_EQ(Tile(3).dishData->level, 3);

  // Harvest where the finger points.
  Shot("beginner_harvest.png");
  TapFinger();
  Wait(3.0);

  // The second guest's pay bubble lies in the hole; tapping there settles and ends the tutorial.
  Shot("beginner_guest.png");
  ASSERT_TRUE(Running());
  const int beforePay = Coins();
  TapFinger();
  // The coins fly to the bar before the bill is closed.
  Wait(2.0);
  EXPECT_GT(Coins(), beforePay);
  EXPECT_FALSE(Running());
  EXPECT_FALSE(Overlay().isNeedToLimitDragMergeTile);

  // The room goes on: the other guest pays by itself, new guests come, and input is free again.
  Wait(20.0);
  EXPECT_GE(Guests(), 1u);
  TapAt(driver->PointOf("build0"));
  EXPECT_NE(Tile(1).state, TileStateEnum::UNLOCK);
}

}  // namespace
}  // namespace lk::test
