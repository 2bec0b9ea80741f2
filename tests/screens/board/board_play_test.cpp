#include <gtest/gtest.h>

#include <string>

#include "engine/core/problems.h"
#include "engine/input/pointer_input.h"
#include "engine/render/image.h"
#include "engine/widgets/button.h"
#include "presentation/events/anim_event.h"
#include "rules/records/config/tile_config.h"
#include "screens/board/delete_area.h"
#include "screens/board/drag_tile_parent.h"
#include "screens/board/sell_dish_confirm_window.h"
#include "tests/screens/board/board_env.h"

namespace lk::test {
namespace {

class BoardPlayTest : public BoardEnv {
 protected:
  bool ToastShown() { return driver->Find("GameToast") != nullptr; }
  std::string DishSprite(int tileId) {
    return driver->Find("tile" + std::to_string(tileId))->FindDeep("dishImg")->GetComponent<Image>()->SpriteName();
  }
  int Coins() const { return game->userSvr.GetCoin(); }
};

TEST_F(BoardPlayTest, TwoBoughtDishesBuildMergeIntoOneOfLevelTwoAndTheirPortionsGoToTheInventory) {
  Start();
  // The first tutorial's board: tile 0 closed until level 2, tiles 1 to 3 open.
  EXPECT_EQ(Tile(0).state, TileStateEnum::LOCK_OPEN);
  EXPECT_EQ(Text("coinText"), "2000");
  const DishConfig& first = *game->dishConfigMgr.Get(0);
  Tap("build0");
  Tap("build0");
  EXPECT_EQ(Tile(1).state, TileStateEnum::NORMAL_DISH_BUILDING);
  EXPECT_EQ(Tile(2).state, TileStateEnum::NORMAL_DISH_BUILDING);
  EXPECT_EQ(Coins(), 2000 - 2 * first.buildCoin);
  EXPECT_EQ(Text("coinText"), std::to_string(2000 - 2 * first.buildCoin));

  // A building dish dropped on its twin goes home: neither merges nor swaps.
  DragTile(1, 2);
  Wait(0.3);
  Shot("after_drag_home.png");
  EXPECT_EQ(Tile(1).state, TileStateEnum::NORMAL_DISH_BUILDING);
  EXPECT_EQ(Tile(2).state, TileStateEnum::NORMAL_DISH_BUILDING);

  Wait(first.buildTime / 1000.0 + first.prodTime[0] / 1000.0 * 2 + 1.5);
  ASSERT_EQ(Tile(1).state, TileStateEnum::NORMAL_DISH_PRODUCING);
  ASSERT_EQ(Tile(2).state, TileStateEnum::NORMAL_DISH_PRODUCING);
  const int held = Tile(1).dishData->productNum + Tile(2).dishData->productNum;
  ASSERT_GT(held, 0);

  DragTile(2, 1);
  EXPECT_EQ(Tile(2).state, TileStateEnum::UNLOCK);
  ASSERT_EQ(Tile(1).state, TileStateEnum::NORMAL_DISH_PRODUCING);
  EXPECT_EQ(Tile(1).dishData->level, 2);
  EXPECT_EQ(DishSprite(1), "texture/home/build_dish/dish/" + first.icon + "/" + first.icon + "2");
  EXPECT_GE(game->dishSvr.GetInventoryCnt(0), held);
  // The picture came back from the drag layer to its tile; the flying icons are on their way.
  EXPECT_EQ(driver->Find("tile1")->FindDeep("dishImg")->Parent()->Name(), "tile1");
  EXPECT_NE(DragTileParent::INSTANCE->GetNode().FindDeep("FlyIcon"), nullptr);
  Wait(1.5);
  EXPECT_EQ(DragTileParent::INSTANCE->GetNode().FindDeep("FlyIcon"), nullptr);

  // Harvest: what the level-2 dish made since goes to the inventory.
  Wait(first.prodTime[1] / 1000.0 * 2 + 1.0);
  const int before = game->dishSvr.GetInventoryCnt(0);
  const int portions = Tile(1).dishData->productNum;
  ASSERT_GT(portions, 0);
  Tap("HarvestButton");
  EXPECT_EQ(Tile(1).dishData->productNum, 0);
  EXPECT_GE(game->dishSvr.GetInventoryCnt(0), before + portions);
}

TEST_F(BoardPlayTest, ABuildWithTooFewCoinsOrOnAFullBoardShowsItsToastAndTakesNothing) {
  Start();
  game->userSvr.ReduceCoin(Coins() - 10);
  Tap("build0");
  EXPECT_TRUE(ToastShown());
  EXPECT_EQ(Coins(), 10);
  EXPECT_EQ(Tile(1).state, TileStateEnum::UNLOCK);
  // The lack of coins also offers the coin subsidy, which is closed here.
  if (Node* subsidy = driver->Find("SubsidyWindow")) {
    subsidy->GetComponent<WindowBase>()->Close();
  }
  Wait(2.0);

  game->userSvr.IncreaseCoin(1000);
  for (int id : {1, 2, 3}) {
    Put(id, 0, 1);
  }
  const int coins = Coins();
  EXPECT_FALSE(ToastShown());
  Tap("build0");
  EXPECT_TRUE(ToastShown());
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Tile(4).state, TileStateEnum::LOCK_NOT_OPEN);
}

TEST_F(BoardPlayTest, ACoinTileOpensOnASecondTapWithinASecondAndTheTopBarShowsTheNewBalance) {
  Start();
  // Reach level 2, where tile 0 offers itself for coins.
  while (game->userSvr.GetLevel() < 2) {
    game->userSvr.IncreaseExp(10);
  }
  Wait(0.1);
  ConfirmLevelUps();
  ASSERT_EQ(Tile(0).state, TileStateEnum::CAN_UNLOCK);
  const int price = Tile(0).config->unlockCoin;
  const int coins = Coins();

  Tap("tile0");
  EXPECT_EQ(Tile(0).state, TileStateEnum::CAN_UNLOCK_CLICK_ONCE);
  Wait(1.2);  // too late: the tile falls back and the next tap only arms it again
  EXPECT_EQ(Tile(0).state, TileStateEnum::CAN_UNLOCK);
  Tap("tile0");
  EXPECT_EQ(Tile(0).state, TileStateEnum::CAN_UNLOCK_CLICK_ONCE);
  Wait(0.3);
  Tap("tile0");
  EXPECT_EQ(Tile(0).state, TileStateEnum::UNLOCK);
  EXPECT_EQ(Coins(), coins - price);
  EXPECT_EQ(Text("coinText"), std::to_string(coins - price));
  Wait(1.2);
  EXPECT_EQ(Tile(0).state, TileStateEnum::UNLOCK);
}

TEST_F(BoardPlayTest, ADishDroppedOnTheDeleteAreaSellsOnceAtThePriceShownEvenOnADoubleTap) {
  Start();
  Put(1, 0, 3);
  const int price = Tile(1).CalSellCoin();
  const int coins = Coins();
  EXPECT_FALSE(driver->Find("DeleteArea"));

  PointerInput& input = engine->Input();
  const glm::vec2 from = driver->PointOf("tile1");
  input.Move(from);
  input.Press(from);
  Wait(0.05);
  input.Move(from + glm::vec2(0.0f, 40.0f));
  Wait(0.05);
  // The entry bar gave way to the delete area as soon as the drag began.
  ASSERT_NE(driver->Find("DeleteArea"), nullptr);
  EXPECT_EQ(driver->Find("normalPart"), nullptr);
  const glm::vec2 area = driver->PointOf("DeleteArea");
  // The picture rides on the drag layer and follows the finger in the same frame.
  Node* picture = DragTileParent::INSTANCE->GetNode().FindDeep("dishImg");
  ASSERT_NE(picture, nullptr);
  const glm::vec2 offset = glm::vec2(picture->WorldPosition()) - (from + glm::vec2(0.0f, 40.0f));
  input.Move(area);
  Wait(1.0 / 60.0);
  EXPECT_NEAR(glm::length(glm::vec2(picture->WorldPosition()) - (area + offset)), 0.0f, 0.5f);
  Shot("drag_to_sell.png");
  input.Release(area);
  Wait(0.5);
  Shot("sell_window.png");

  EXPECT_NE(driver->Find("normalPart"), nullptr);
  EXPECT_EQ(Tile(1).state, TileStateEnum::NORMAL_DISH_PRODUCING);  // nothing sold before the answer
  EXPECT_NE(Text("descText").find(std::to_string(price)), std::string::npos) << Text("descText");
  const glm::vec2 yes = driver->PointOf("yesBtn");
  driver->Tap(yes);
  driver->Tap(yes);
  Wait(0.6);
  EXPECT_EQ(Tile(1).state, TileStateEnum::UNLOCK);
  EXPECT_EQ(Coins(), coins + price);
  EXPECT_EQ(driver->Find("SellDishConfirmWindow"), nullptr);
}

TEST_F(BoardPlayTest, TheBoardLiesInItsBandWithTheFirstRowAtItsPlaceAndEveryTileReachable) {
  Start();
  // Canvas pixels from the top: the first row is centred at 880, the third at 1124; columns 122 apart.
  for (int id = 0; id < 18; ++id) {
    Node* tile = MergeTileMgr::INSTANCE->FindTileById(id) != nullptr
                     ? &MergeTileMgr::INSTANCE->FindTileById(id)->GetNode()
                     : nullptr;
    ASSERT_NE(tile, nullptr);
    const glm::vec2 at(tile->WorldPosition());
    EXPECT_NEAR(667.0f - at.y, 880.0f + 122.0f * static_cast<float>(id / 6), 1.0f) << id;
    EXPECT_NEAR(at.x, -305.0f + 122.0f * static_cast<float>(id % 6), 1.0f) << id;
  }
  // The belt and board row 0 adjoin in one hole, their centres about 1.25 world units apart.
  EXPECT_NEAR(glm::vec2(driver->Find("Conveyor")->WorldPosition()).y -
                  glm::vec2(MergeTileMgr::INSTANCE->FindTileById(1)->GetNode().WorldPosition()).y,
              131.0f, 8.0f);
  // What the pointer hits on a tile's centre is that tile's own background.
  Node* hit = engine->Input().HitTop(driver->PointOf("tile2"));
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->Parent()->Name(), "tile2");

  for (int id : {1, 2}) {
    Put(id, 0, 1);
  }
  Put(3, 1, 4);
  game->userSvr.IncreaseExp(100000);
  Wait(1.2);
  Put(5, 2, 6);
  Put(7, 0, 9);
  Shot("board.png");
  // Nothing on screen lacks its picture or its text, overflows, or threw.
  for (const auto& problem : Problems::All()) {
    EXPECT_EQ(problem.kind, ProblemKind::ERROR) << problem.what;
  }
}

}  // namespace
}  // namespace lk::test
