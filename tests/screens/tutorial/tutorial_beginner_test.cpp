#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "rules/records/enums/person_enums.h"
#include "screens/board/bottom_mgr.h"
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

// A press on the first build button that builds nothing must not leave every touch blocked. Once the windows
// it opened are gone, the finger points at the button again when a build can now succeed; otherwise the
// tutorial lets go and the game plays on.
struct RefusedBuild {
  const char* what;
  bool fillBoard;
  bool coinsBeforeClosing;
};
void PrintTo(const RefusedBuild& c, std::ostream* os) { *os << c.what; }

class TutorialBeginnerRefusedTest : public TutorialBeginnerTest, public ::testing::WithParamInterface<RefusedBuild> {};

TEST_P(TutorialBeginnerRefusedTest, ARefusedBuildNeverLocksTheInput) {
  const RefusedBuild& c = GetParam();
  StartBeginner();
  const int price = game->dishConfigMgr.Get(0)->buildCoin;
  if (c.fillBoard) {
    for (int id = 0; id < 18; ++id) {
      if (Tile(id).state == TileStateEnum::UNLOCK) Put(id, 1, 1);
    }
  } else {
    game->userSvr.ReduceCoin(Coins());
  }
  TapFinger();
  EXPECT_FALSE(TileStateUtil::IsDishBuilding(Tile(1).state));
  if (c.coinsBeforeClosing) {
    game->userSvr.IncreaseCoin(price);
  }
  Wait(0.5);
  // A coin shortage opens the offer of coins over the tutorial, which waits for it.
  EXPECT_TRUE(Running());
  EXPECT_EQ(!c.fillBoard, DismissWindow("SubsidyWindow"));
  Wait(3.0);
  EXPECT_FALSE(Overlay().blockInputLayer->ActiveSelf());
  if (!c.coinsBeforeClosing) {
    EXPECT_FALSE(Running());
    return;
  }
  // Back at the build button, and the tutorial goes on from there.
  ASSERT_TRUE(Running());
  ASSERT_TRUE(FingerShown());
  EXPECT_EQ(Finger(), glm::vec2(BottomMgr::INSTANCE->GetBuildNormalDishButton(0)->GetNode().WorldPosition()));
  TapFinger();
  EXPECT_EQ(Tile(1).state, TileStateEnum::NORMAL_DISH_BUILDING);
  Wait(game->dishConfigMgr.Get(0)->buildTime / 1000.0 + 0.5);
  EXPECT_EQ(Tile(2).state, TileStateEnum::NORMAL_DISH_PRODUCING);
  EXPECT_TRUE(Running());
}

INSTANTIATE_TEST_SUITE_P(Refusals, TutorialBeginnerRefusedTest,
                         ::testing::Values(RefusedBuild{"no coins", false, false}, RefusedBuild{"no room", true, false},
                                           RefusedBuild{"coins from the subsidy", false, true}),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           for (char& ch : name) {
                             if (ch == ' ') ch = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace lk::test
