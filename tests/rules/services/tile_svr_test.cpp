#include <gtest/gtest.h>

#include <vector>

#include "foundation/events/refresh_event_holder.h"
#include "tests/rules/services/services_env.h"

namespace lk::test {
namespace {

class TileSvrTest : public ServicesEnv {};

TEST_F(TileSvrTest, AFirstStartLaysOutTheBoardAndBeltForLevelOne) {
  StartGame();
  const auto& board = game->tileSvr.GetMergeTileList();
  ASSERT_EQ(board.size(), 18u);
  EXPECT_EQ(board[0]->state, TileStateEnum::UNLOCK);
  EXPECT_EQ(board[12]->state, TileStateEnum::LOCK_OPEN);      // coins, opens at level 2
  EXPECT_EQ(board[13]->state, TileStateEnum::LOCK_NOT_OPEN);  // opens at level 3
  const auto& belt = game->tileSvr.GetConveyorTileList();
  ASSERT_EQ(belt.size(), 6u);
  for (const auto& tile : belt) {
    EXPECT_NE(tile->state, TileStateEnum::LOCK_NOT_OPEN) << tile->id;
  }
  // Rows 0-1, columns 0-4 head a block; the others head none.
  ASSERT_EQ(board[4]->slaveList.size(), 3u);
  EXPECT_EQ(board[4]->slaveList[0]->id, 5);
  EXPECT_EQ(board[4]->slaveList[1]->id, 10);
  EXPECT_EQ(board[4]->slaveList[2]->id, 11);
  EXPECT_EQ(board[10]->slaveList.size(), 3u);
  EXPECT_TRUE(board[5]->slaveList.empty());
  EXPECT_TRUE(board[12]->slaveList.empty());
}

TEST_F(TileSvrTest, LevelsOpenTilesAndGrowTheBeltAndAnArmedUnlockIsDisarmedByARestart) {
  StartGame();
  std::vector<int> shownBeltTiles;
  RulesPorts::addBeltTile = [&](const std::shared_ptr<ConveyorTileData>& tile) { shownBeltTiles.push_back(tile->id); };
  const auto& board = game->tileSvr.GetMergeTileList();
  board[0]->UpdateData(TileStateEnum::CAN_UNLOCK_CLICK_ONCE, nullptr);

  game->userSvr.IncreaseExp(100);  // level 2
  EXPECT_EQ(board[12]->state, TileStateEnum::CAN_UNLOCK);
  EXPECT_EQ(board[13]->state, TileStateEnum::LOCK_OPEN);
  EXPECT_EQ(board[0]->state, TileStateEnum::CAN_UNLOCK_CLICK_ONCE);  // opened tiles are never changed

  game->userSvr.IncreaseExp(700);  // level 9: the rows of level 12 are not in sight yet
  EXPECT_EQ(game->tileSvr.GetConveyorTileList().size(), 6u);
  game->userSvr.IncreaseExp(100);  // level 10: both come onto the belt at once, shown as opening soon
  EXPECT_EQ(game->tileSvr.GetConveyorTileList().size(), 8u);
  EXPECT_EQ(shownBeltTiles, (std::vector<int>{6, 7}));
  EXPECT_EQ(game->tileSvr.GetConveyorTileList()[7]->state, TileStateEnum::LOCK_OPEN);
  game->userSvr.IncreaseExp(200);  // the belt never grows past its table
  EXPECT_EQ(game->tileSvr.GetConveyorTileList().size(), 8u);

  QuitAndRestart();
  EXPECT_EQ(game->tileSvr.GetMergeTileList()[0]->state, TileStateEnum::CAN_UNLOCK);
  EXPECT_EQ(game->tileSvr.GetMergeTileList()[12]->state, TileStateEnum::CAN_UNLOCK);
  EXPECT_EQ(game->tileSvr.GetConveyorTileList().size(), 8u);
}

TEST_F(TileSvrTest, OfflineEarningsFollowTheBandsAndTheBonus) {
  struct Case {
    std::int64_t offlineMs;
    bool producingDish;
    int coins;
  };
  const Case cases[] = {
      {5000, false, 0},
      {9999, true, 0},  // 9999 x 0.09 = 900 ms of a 60 s portion earns nothing yet, and no bonus
      {10000, false, 500},
      {5 * HOUR, false, 1500},
      // 600000 x 0.09 + 6600000 x 0.02 + 3600000 x 0.01 = 222000 ms: 3.7 portions of 10 coins, then the bonus
      {3 * HOUR, true, 37 + 1500},
      {30 * 24 * HOUR, true, 43 + 1500},  // nothing beyond four hours: 258000 ms
  };
  StartGame();
  for (const Case& c : cases) {
    auto& tile = game->tileSvr.GetMergeTileList()[3];
    if (c.producingDish) {
      PlaceDish(3, 1, 1);
    } else {
      tile->UpdateData(TileStateEnum::UNLOCK, nullptr);
    }
    game->tileSvr.NonFirstTimeInit(c.offlineMs);
    EXPECT_EQ(game->tileSvr.GetOfflineEarningCoin(), c.coins) << c.offlineMs;
  }
}

TEST_F(TileSvrTest, ComingBackAMinuteLaterOffersCoinsAndLeavesTheBoardAsItWas) {
  StartGame();
  PlaceDish(0, 1, 1);
  PlaceDish(1, 1, 2, 3);
  TickSeconds(5);
  const int remain0 = game->tileSvr.GetMergeTileList()[0]->dishData->remainProduceMs;
  const int remain1 = game->tileSvr.GetMergeTileList()[1]->dishData->remainProduceMs;
  const int portions1 = game->tileSvr.GetMergeTileList()[1]->dishData->productNum;

  QuitAndRestart(MINUTE);
  game->tileSvr.NonFirstTimeInit(game->timeFilterSvr.GetOfflineTime());

  // 5400 ms of production: nothing from the level-1 dish, one coin from the level-2 dish, and the bonus.
  EXPECT_EQ(game->tileSvr.GetOfflineEarningCoin(), 1 + 500);
  const auto& board = game->tileSvr.GetMergeTileList();
  ASSERT_NE(board[0]->dishData, nullptr);
  EXPECT_EQ(board[0]->state, TileStateEnum::NORMAL_DISH_PRODUCING);
  EXPECT_EQ(board[0]->dishData->remainProduceMs, remain0);
  EXPECT_EQ(board[1]->dishData->remainProduceMs, remain1);
  EXPECT_EQ(board[1]->dishData->productNum, portions1);
  EXPECT_EQ(board[1]->dishData->level, 2);

  // The earnings belong to this start only: the next start of the services, as after a logout, has none.
  game->mainSvr.Init();
  EXPECT_EQ(game->tileSvr.GetOfflineEarningCoin(), 0);
}

TEST_F(TileSvrTest, FifteenOfflineCoinsAreOneGuestWhateverTheDraw) {
  StartGame();
  // 9999 ms away count 899.91 ms of production: 6 + 6 + 2 + 1 coins from these four dishes, and no bonus.
  PlaceDish(0, 3, 12);
  PlaceDish(1, 3, 12);
  PlaceDish(2, 1, 12);
  PlaceDish(3, 1, 11);
  game->tileSvr.NonFirstTimeInit(9999);
  ASSERT_EQ(game->tileSvr.GetOfflineEarningCoin(), 15);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(game->tileSvr.GetOfflineEarningGuestNum(), 1);
  }
}

TEST_F(TileSvrTest, TheEarlierReleasesTilesComeInRepaired) {
  StartGame();
  std::vector<LegacyTileMessage> board(18);
  board[0] = {.type = 6, .dishId = 1, .dishLevel = 99, .countDown = 500, .nowNumber = 2, .unlock = true};
  board[1] = {.type = 6, .dishId = 42, .dishLevel = 3, .unlock = true};  // no such dish: left empty
  board[2] = {.type = 4, .dishId = 2, .dishLevel = 5, .unlock = true, .buildTime = 900};
  board[3] = {.type = 7, .dishId = 100, .dishLevel = 2, .unlock = true};  // a special dish and its block
  board[13] = {.type = 1};
  std::vector<LegacyTileMessage> belt(2);
  belt[0] = {.type = 6, .dishId = 1, .dishLevel = 0, .unlock = true};
  game->tileSvr.Recovery(board, belt);

  const auto& tiles = game->tileSvr.GetMergeTileList();
  ASSERT_NE(tiles[0]->dishData, nullptr);
  EXPECT_EQ(tiles[0]->dishData->level, 12);
  EXPECT_EQ(tiles[0]->dishData->remainProduceMs, 4000);  // timers restart from the row
  EXPECT_EQ(tiles[1]->state, TileStateEnum::UNLOCK);
  EXPECT_EQ(tiles[1]->dishData, nullptr);
  EXPECT_EQ(tiles[2]->state, TileStateEnum::NORMAL_DISH_BUILDING);
  EXPECT_EQ(tiles[2]->dishData->level, 0);
  EXPECT_EQ(tiles[3]->state, TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING);
  EXPECT_EQ(tiles[4]->state, TileStateEnum::SPECIAL_DISH_SLAVE_PRODUCING);
  EXPECT_EQ(tiles[10]->state, TileStateEnum::SPECIAL_DISH_SLAVE_PRODUCING);
  EXPECT_EQ(game->tileSvr.GetConveyorTileList()[0]->dishData->level, 1);
  EXPECT_TRUE(game->tileSvr.GetIsNeedToSaveData());

  QuitAndRestart();
  EXPECT_EQ(game->tileSvr.GetMergeTileList()[0]->dishData->level, 12);
  EXPECT_EQ(game->tileSvr.GetMergeTileList()[4]->state, TileStateEnum::SPECIAL_DISH_SLAVE_PRODUCING);
}

TEST_F(TileSvrTest, WhatTheBoardChangedSinceTheLastTickIsWrittenWhenTheGamePauses) {
  StartGame();
  PlaceDish(0, 1, 2, 3);
  TickSeconds(1);
  ASSERT_TRUE(game->mainSvr.FlushMarked());
  ASSERT_FALSE(game->tileSvr.GetIsNeedToSaveData());

  // Within the same second, as the board does it: a dish is bought onto tile 5 and the dish on tile 0 is sold.
  auto& board = game->tileSvr.GetMergeTileList();
  game->userSvr.ReduceCoin(100);
  board[5]->UpdateData(TileStateEnum::NORMAL_DISH_BUILDING, std::make_shared<DishData>(game->dishConfigMgr.Get(1), 0));
  board[0]->Sell(0, 0);
  const int coins = game->userSvr.GetCoin();
  const int portions = game->dishSvr.GetInventoryCnt(1);

  RefreshEventHolder::ON_GAME_PAUSE.Raise();  // a pause or a quit
  CrashAndRestart(MINUTE);
  const auto& back = game->tileSvr.GetMergeTileList();
  EXPECT_EQ(back[5]->state, TileStateEnum::NORMAL_DISH_BUILDING);
  EXPECT_EQ(back[0]->state, TileStateEnum::UNLOCK);
  EXPECT_EQ(back[0]->dishData, nullptr);
  EXPECT_EQ(game->userSvr.GetCoin(), coins);
  EXPECT_EQ(game->dishSvr.GetInventoryCnt(1), portions);
}

}  // namespace
}  // namespace lk::test
