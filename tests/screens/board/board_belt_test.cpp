#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/input/pointer_input.h"
#include "rules/records/model/tile_data.h"
#include "screens/board/conveyor_tile_mgr.h"
#include "tests/screens/board/board_env.h"

namespace lk::test {
namespace {

class BoardBeltTest : public BoardEnv {
 protected:
  ConveyorTileData& Belt(int id) { return *game->tileSvr.GetConveyorTileList().at(static_cast<std::size_t>(id)); }
  void ReachLevel(int level) {
    while (game->userSvr.GetLevel() < level) {
      game->userSvr.IncreaseExp(100);
    }
    Wait(0.1);
    ConfirmLevelUps();
    // Levels 3, 5 and 7 start their tutorials on the way; this test is about the belt.
    LetTutorialsGo();
  }
  // Lifts a belt dish as a finger does, first downwards off the belt, then across to a board tile.
  void LiftOffBelt(const std::string& belt, const std::string& tile) {
    const glm::vec2 from = driver->PointOf(belt);
    const glm::vec2 to = driver->PointOf(tile);
    PointerInput& input = engine->Input();
    input.Move(from);
    input.Press(from);
    Wait(0.05);
    for (int i = 1; i <= 6; ++i) {
      input.Move(from + glm::vec2(0.0f, -10.0f * static_cast<float>(i)));
      Wait(1.0 / 60.0);
    }
    for (int i = 1; i <= 12; ++i) {
      input.Move(from + glm::vec2(0.0f, -60.0f) +
                 (to - from - glm::vec2(0.0f, -60.0f)) * (static_cast<float>(i) / 12.0f));
      Wait(1.0 / 60.0);
    }
    input.Release(to);
    Wait(0.3);
  }
};

TEST_F(BoardBeltTest, TheBeltOpensAtLevelSevenTakesAProducingDishAndGivesItBackToTheBoard) {
  Start();
  ASSERT_NE(driver->Find("unlockButtonTransform"), nullptr);
  EXPECT_EQ(driver->Find("scrollListRectTransform"), nullptr);
  EXPECT_NE(Text("unlockBtnText").find("Lv.7"), std::string::npos) << Text("unlockBtnText");
  // While the belt is closed a dish dropped on it goes home.
  auto dish = Put(1, 0, 2);
  // A press that does not move is a tap: it opens the dish's window, which closes again.
  DragTile(1, 1);
  ASSERT_NE(driver->Find("NormalDishProducingWindow"), nullptr);
  Tap("NormalDishProducingWindow/closeBtn");
  Wait(0.5);
  EXPECT_EQ(driver->Find("NormalDishProducingWindow"), nullptr);
  driver->Drag(driver->PointOf("tile1"), driver->PointOf("unlockButtonTransform"), 0.3);
  Wait(0.3);
  EXPECT_EQ(Tile(1).dishData, dish);

  ReachLevel(ConveyorTileMgr::UNLOCK_LEVEL);
  Tap("unlockButtonTransform");
  ASSERT_NE(driver->Find("scrollListRectTransform"), nullptr);
  ASSERT_EQ(Belt(0).state, TileStateEnum::UNLOCK);

  // Park: the board tile empties and the first belt tile holds the dish, still producing.
  driver->Drag(driver->PointOf("tile1"), driver->PointOf("belt0"), 0.3);
  Wait(0.3);
  EXPECT_EQ(Tile(1).state, TileStateEnum::UNLOCK);
  EXPECT_EQ(Belt(0).dishData, dish);
  EXPECT_EQ(Belt(0).state, TileStateEnum::NORMAL_DISH_PRODUCING);
  Shot("belt.png");

  // A building dish cannot be parked.
  auto building = Put(2, 1, 0, TileStateEnum::NORMAL_DISH_BUILDING);
  driver->Drag(driver->PointOf("tile2"), driver->PointOf("belt1"), 0.3);
  Wait(0.3);
  EXPECT_EQ(Tile(2).dishData, building);

  // Back: a downward drag lifts the dish off the belt onto an empty board tile.
  LiftOffBelt("belt0", "tile3");
  EXPECT_EQ(Tile(3).dishData, dish);
  EXPECT_EQ(Belt(0).state, TileStateEnum::UNLOCK);

  // Onto an equal producing dish it merges.
  driver->Drag(driver->PointOf("tile3"), driver->PointOf("belt0"), 0.3);
  Wait(0.3);
  ASSERT_EQ(Belt(0).dishData, dish);
  auto twin = Put(1, 0, 2);
  LiftOffBelt("belt0", "tile1");
  EXPECT_EQ(Tile(1).dishData, twin);
  EXPECT_EQ(twin->level, 3);
  EXPECT_EQ(Belt(0).state, TileStateEnum::UNLOCK);
}

// A belt dish stays under the finger from the press on, as a board dish does, however far the finger went before
// the drag was known to go downwards, and lands on the tile where the finger lets it go.
TEST_F(BoardBeltTest, ABeltDishStaysUnderTheFingerFromThePressAndLandsWhereItIsDropped) {
  Start();
  auto dish = Put(1, 0, 2);
  ReachLevel(ConveyorTileMgr::UNLOCK_LEVEL);
  Tap("unlockButtonTransform");
  driver->Drag(driver->PointOf("tile1"), driver->PointOf("belt0"), 0.3);
  Wait(0.3);
  ASSERT_EQ(Belt(0).dishData, dish);
  Node* picture = driver->Find("belt0/dishImg");
  ASSERT_NE(picture, nullptr);

  const glm::vec2 press = driver->PointOf("belt0") + glm::vec2(14.0f, 9.0f);
  const glm::vec2 grip = glm::vec2(picture->WorldPosition()) - press;
  // Let go a little above the middle of a free tile of the second row, so that a dish lagging behind the finger
  // would fall on the free tile above it.
  MergeTileMgr::INSTANCE->FindTileById(9)->UpdateDataRefresh(TileStateEnum::UNLOCK, nullptr);
  const glm::vec2 drop = driver->PointOf("tile9") + glm::vec2(0.0f, 40.0f);
  PointerInput& input = engine->Input();
  input.Move(press);
  input.Press(press);
  Wait(0.05);
  // A quick first move, then on downwards off the belt and across to the tile.
  const glm::vec2 below = press + glm::vec2(0.0f, -100.0f);
  std::vector<glm::vec2> path = {press + glm::vec2(0.0f, -40.0f)};
  for (int i = 1; i <= 3; ++i) path.push_back(press + glm::vec2(0.0f, -40.0f - 20.0f * static_cast<float>(i)));
  for (int i = 1; i <= 12; ++i) path.push_back(below + (drop - below) * (static_cast<float>(i) / 12.0f));
  float worst = 0.0f;
  for (std::size_t i = 0; i < path.size(); ++i) {
    input.Move(path[i]);
    Wait(1.0 / 60.0);
    if (i >= 2) {  // by then the drag is known to go downwards and the dish is lifted
      worst = std::max(worst, glm::length(glm::vec2(picture->WorldPosition()) - path[i] - grip));
    }
  }
  EXPECT_LT(worst, 1.0f) << "the dish trails the finger";
  input.Release(drop);
  Wait(0.3);
  EXPECT_EQ(Tile(9).dishData, dish);
  EXPECT_EQ(Belt(0).state, TileStateEnum::UNLOCK);
}

// The belt offers one tile at a time: a level gained between the two taps of an unlock offers no second tile,
// and the next one is offered once the first is paid.
TEST_F(BoardBeltTest, ALevelGainedBetweenTheTwoUnlockTapsOffersNoSecondBeltTile) {
  Start();
  ReachLevel(ConveyorTileMgr::UNLOCK_LEVEL);
  Tap("unlockButtonTransform");
  ASSERT_EQ(Belt(1).state, TileStateEnum::CAN_UNLOCK);
  ASSERT_GT(Belt(2).config->unlockLevel, ConveyorTileMgr::UNLOCK_LEVEL);
  game->userSvr.IncreaseCoin(Belt(1).config->unlockCoin + Belt(2).config->unlockCoin);
  auto offered = [&] {
    int count = 0;
    for (const auto& tile : game->tileSvr.GetConveyorTileList()) {
      count += tile->state == TileStateEnum::CAN_UNLOCK || tile->state == TileStateEnum::CAN_UNLOCK_CLICK_ONCE ? 1 : 0;
    }
    return count;
  };
  Tap("belt1");
  ASSERT_EQ(Belt(1).state, TileStateEnum::CAN_UNLOCK_CLICK_ONCE);
  ReachLevel(Belt(2).config->unlockLevel);
  EXPECT_EQ(Belt(2).state, TileStateEnum::LOCK_OPEN);
  EXPECT_EQ(offered(), 1);
  Wait(1.2);  // the first tap runs out
  ASSERT_EQ(Belt(1).state, TileStateEnum::CAN_UNLOCK);
  const int coins = game->userSvr.GetCoin();
  Tap("belt1");
  Tap("belt1");
  EXPECT_EQ(Belt(1).state, TileStateEnum::UNLOCK);
  EXPECT_EQ(game->userSvr.GetCoin(), coins - Belt(1).config->unlockCoin);
  EXPECT_EQ(Belt(2).state, TileStateEnum::CAN_UNLOCK);
  EXPECT_EQ(offered(), 1);
}

}  // namespace
}  // namespace lk::test
