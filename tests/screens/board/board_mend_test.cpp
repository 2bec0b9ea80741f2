#include <gtest/gtest.h>

#include <string>

#include "engine/input/pointer_input.h"
#include "engine/widgets/button.h"
#include "foundation/util/num_util.h"
#include "presentation/events/anim_event.h"
#include "presentation/ui/click_once_button.h"
#include "screens/board/drag_tile_parent.h"
#include "tests/screens/board/board_env.h"

namespace lk::test {
namespace {

class BoardMendTest : public BoardEnv {
 protected:
  // Presses on a tile and moves far enough for a drag; the finger stays down.
  glm::vec2 Lift(int tileId) {
    const glm::vec2 from = driver->PointOf("tile" + std::to_string(tileId));
    engine->Input().Move(from);
    engine->Input().Press(from);
    Wait(0.05);
    engine->Input().Move(from + glm::vec2(30.0f, 30.0f));
    Wait(0.05);
    return from;
  }
  void DropAt(glm::vec2 at) {
    engine->Input().Move(at);
    Wait(0.05);
    engine->Input().Release(at);
    Wait(0.3);
  }
};

TEST_F(BoardMendTest, ADropMovesToAnEmptyTileSwapsDifferentDishesAndSendsEverythingElseHome) {
  Start();
  auto a = Put(1, 0, 2);
  auto b = Put(2, 1, 2);
  DragTile(1, 3);  // to an empty tile
  EXPECT_EQ(Tile(1).state, TileStateEnum::UNLOCK);
  EXPECT_EQ(Tile(3).dishData, a);
  DragTile(3, 2);  // onto a different dish: they swap
  EXPECT_EQ(Tile(2).dishData, a);
  EXPECT_EQ(Tile(3).dishData, b);
  // Two level-12 dishes of one id cannot merge, so they swap too.
  auto top1 = Put(1, 0, 12);
  auto top2 = Put(3, 0, 12);
  DragTile(1, 3);
  EXPECT_EQ(Tile(1).dishData, top2);
  EXPECT_EQ(Tile(3).dishData, top1);
  // A drop far from every tile, outside the delete area, changes nothing.
  Lift(2);
  DropAt(glm::vec2(0.0f, 400.0f));
  EXPECT_EQ(Tile(2).dishData, a);
  EXPECT_EQ(driver->Find("tile2")->FindDeep("dishImg")->Parent()->Name(), "tile2");
}

TEST_F(BoardMendTest, ADishThatLeavesItsTileDuringTheDragIsNeitherLostNorDoubledAndTheDragEnds) {
  Start();
  Put(1, 0, 2);
  Lift(1);
  EXPECT_EQ(driver->Find("normalPart"), nullptr);  // the delete area stands in for the entry bar
  // The dish goes while the finger still holds its picture (sold or merged elsewhere).
  MergeTileMgr::INSTANCE->FindTileById(1)->UpdateDataRefresh(TileStateEnum::UNLOCK, nullptr);
  DropAt(driver->PointOf("tile3"));
  EXPECT_EQ(Tile(1).state, TileStateEnum::UNLOCK);
  EXPECT_EQ(Tile(3).state, TileStateEnum::UNLOCK);
  EXPECT_NE(driver->Find("normalPart"), nullptr);  // the drag ended
  EXPECT_EQ(DragTileParent::INSTANCE->GetNode().FindDeep("dishImg"), nullptr);
  // The tile takes a new dish and drags again.
  auto dish = Put(1, 0, 2);
  DragTile(1, 2);
  EXPECT_EQ(Tile(2).dishData, dish);
  EXPECT_EQ(Tile(1).state, TileStateEnum::UNLOCK);

  // Another dish arrives on the tile while the finger holds the first one's picture: the drop neither moves the
  // newcomer nor offers it for sale.
  Lift(2);
  auto newcomer = Put(2, 1, 3);
  DropAt(driver->PointOf("DeleteArea"));
  EXPECT_EQ(driver->Find("SellDishConfirmWindow"), nullptr);
  EXPECT_EQ(Tile(2).dishData, newcomer);
  EXPECT_NE(driver->Find("normalPart"), nullptr);
  Lift(2);
  Put(2, 1, 3);
  DropAt(driver->PointOf("tile3"));
  EXPECT_EQ(Tile(3).state, TileStateEnum::UNLOCK);
  EXPECT_EQ(Tile(2).dishData->level, 3);
}

TEST_F(BoardMendTest, TheSaleActsOnlyOnTheDishItWasOfferedForAndAnswersOnce) {
  Start();
  Put(1, 0, 3);
  const int coins = game->userSvr.GetCoin();
  Lift(1);
  DropAt(driver->PointOf("DeleteArea"));
  ASSERT_NE(driver->Find("SellDishConfirmWindow"), nullptr);
  // Meanwhile the tile came to hold another dish.
  auto other = Put(1, 1, 2);
  Tap("yesBtn");
  Wait(0.5);
  EXPECT_EQ(Tile(1).dishData, other);
  EXPECT_EQ(game->userSvr.GetCoin(), coins);
  EXPECT_EQ(driver->Find("SellDishConfirmWindow"), nullptr);

  // Declining keeps the dish; the window goes.
  Lift(1);
  DropAt(driver->PointOf("DeleteArea"));
  Tap("noBtn");
  Tap("yesBtn");  // too late: the window is closing
  Wait(0.5);
  EXPECT_EQ(Tile(1).dishData, other);
  EXPECT_EQ(game->userSvr.GetCoin(), coins);
}

TEST_F(BoardMendTest, DiamondsCountUpAfterTheirFlightAndAPlainChangeStopsTheCountAtTheBalance) {
  Start();
  EXPECT_EQ(Text("diamondText"), "0");
  game->userSvr.IncreaseDiamond(100, true);
  Wait(0.1);
  EXPECT_EQ(Text("diamondText"), "0");  // waits for the flying diamonds
  AnimEvent::ON_DIAMOND_CHANGE_ANIM_END.Raise(100);
  Wait(0.3);
  const int partway = std::stoi(Text("diamondText"));
  EXPECT_GT(partway, 0);
  EXPECT_LT(partway, 100);
  game->userSvr.IncreaseDiamond(5, false);
  EXPECT_EQ(Text("diamondText"), "105");
  Wait(1.2);
  EXPECT_EQ(Text("diamondText"), "105");  // the old count-up does not run on

  // Nothing to count: the balance shows at once. A difference of one counts in one step.
  AnimEvent::ON_DIAMOND_CHANGE_ANIM_END.Raise(0);
  EXPECT_EQ(Text("diamondText"), "105");
  game->userSvr.IncreaseDiamond(1, true);
  AnimEvent::ON_DIAMOND_CHANGE_ANIM_END.Raise(1);
  Wait(0.1);
  EXPECT_EQ(Text("diamondText"), "106");
  // A large gain moves in steps of at least one and lands exactly.
  game->userSvr.IncreaseDiamond(12345, true);
  AnimEvent::ON_DIAMOND_CHANGE_ANIM_END.Raise(12345);
  const std::string balance = NumUtil::ConvertNumber(game->userSvr.GetDiamond());
  Wait(0.5);
  EXPECT_NE(Text("diamondText"), balance);
  Wait(2.0);
  EXPECT_EQ(Text("diamondText"), balance);
}

TEST_F(BoardMendTest, EntryGatesOpenByLevelAndAJumpOpensThemAll) {
  Start();
  auto gate = [&](const char* name) { return driver->Find(name)->GetComponent<Button>()->Interactable(); };
  EXPECT_TRUE(gate("propBtn"));
  EXPECT_TRUE(gate("cookbookBtn"));
  EXPECT_FALSE(gate("businessSkillBtn"));
  EXPECT_FALSE(gate("shopBtn"));
  EXPECT_FALSE(gate("exploreBtn"));
  EXPECT_EQ(Text("shopUnlockText"), "Lv.10");
  auto punch = [&](const char* name) { return driver->Find(name)->GetComponent<ScaleButton>()->scale; };
  EXPECT_FLOAT_EQ(punch("shopBtn"), 0.0f);
  while (game->userSvr.GetLevel() < 16) {
    game->userSvr.IncreaseExp(1000);
  }
  Wait(0.1);
  EXPECT_TRUE(gate("businessSkillBtn"));
  EXPECT_TRUE(gate("shopBtn"));
  EXPECT_TRUE(gate("exploreBtn"));
  for (const char* name : {"businessSkillBtn", "shopBtn", "exploreBtn"}) {
    EXPECT_FLOAT_EQ(punch(name), 0.2f) << name;
  }
  EXPECT_EQ(driver->Find("shopLock"), nullptr);
  EXPECT_NE(driver->Find("shopNameText"), nullptr);
  EXPECT_EQ(Text("userLevelTxt"), "Lv." + std::to_string(game->userSvr.GetLevel()));
}

TEST_F(BoardMendTest, OnAFullBoardTheTutorialsDishFinderPlacesNothing) {
  Start();
  // Tiles 1 to 3 are the open ones at level 1; fill them with building dishes, none producing.
  for (int id : {1, 2, 3}) {
    Put(id, 1, 0, TileStateEnum::NORMAL_DISH_BUILDING);
  }
  EXPECT_EQ(MergeTileMgr::INSTANCE->FindFirstNormalDishAtRowOrAddOne(0), nullptr);
  for (int id : {1, 2, 3}) {
    EXPECT_EQ(Tile(id).state, TileStateEnum::NORMAL_DISH_BUILDING) << id;
  }
  // With room, a level-3 dish of the first row appears on the first free tile.
  MergeTileMgr::INSTANCE->FindTileById(2)->UpdateDataRefresh(TileStateEnum::UNLOCK, nullptr);
  MergeTile* added = MergeTileMgr::INSTANCE->FindFirstNormalDishAtRowOrAddOne(0);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Data()->id, 2);
  EXPECT_EQ(Tile(2).dishData->level, 3);
}

TEST_F(BoardMendTest, OneClickMergeFoldsFourEqualDishesIntoOneAndMovesItForward) {
  Start();
  for (int id : {1, 2, 3}) {
    Put(id, 0, 1);
  }
  MergeTileMgr::INSTANCE->OneClickMerge();  // not held: nothing happens
  EXPECT_EQ(Tile(2).dishData->level, 1);

  game->userSvr.IncreaseDiamond(1000, false);
  ASSERT_TRUE(game->oneClickMergeSvr.StartEffectByDiamond());
  MergeTileMgr::INSTANCE->OneClickMerge();
  // 1+2 make a level 2 on tile 1; tile 3 stays alone at level 1.
  EXPECT_EQ(Tile(1).dishData->level, 2);
  EXPECT_EQ(Tile(2).state, TileStateEnum::UNLOCK);
  EXPECT_EQ(Tile(3).dishData->level, 1);
}

}  // namespace
}  // namespace lk::test
