#include <gtest/gtest.h>

#include <string>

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
  DragTile(1, 1);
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

}  // namespace
}  // namespace lk::test
