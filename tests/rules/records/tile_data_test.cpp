/*
 * Drives board tiles and their dishes through building, producing, selling, levelling and loading.
 * The fixture makes one tile for each row of the tile table, 18 in rows of six, and links them
 * into two-by-two blocks. Tiles report through the dish events and call other services through
 * SvrLinks; the fixture answers these calls itself and collects the results in its events,
 * inventory and materials members. The loading tests write a board as JSON, read it back without
 * its links and let TileRecordLink restore and repair it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/json/json_util.h"
#include "rules/events/dish_data_event_holder.h"
#include "rules/records/config/material_condition_config.h"
#include "rules/records/model/dish_inventory_data.h"
#include "rules/records/model/record_json.h"
#include "rules/records/model/tile_data.h"
#include "rules/records/model/tile_record_link.h"
#include "tests/rules/records/records_env.h"

namespace lk::test {
namespace {

using Board = std::vector<std::shared_ptr<MergeTileData>>;

class TileDataTest : public RecordsEnv {
 protected:
  void SetUp() override {
    RecordsEnv::SetUp();
    StartGame();
    // The loop variable has to be a reference: the tile keeps the address of its row, and a copy
    // would be gone after one pass.
    for (const TileConfig& row : game->tileConfigMgr.GetMergeTileList()) {
      board.push_back(std::make_shared<MergeTileData>(&row, TileStateEnum::UNLOCK, nullptr));
    }
    // Linking needs the finished board, because a block reaches tiles with higher ids: 7 heads 8,
    // 13 and 14.
    MergeTileData::LinkBlocks(board);
    DishDataEventHolder::ON_BUILD_FINISH.Add(this,
                                             [this](const std::shared_ptr<DishData>&) { events.push_back("build"); });
    DishDataEventHolder::ON_PRODUCE_FINISH.Add(this,
                                               [this](const std::shared_ptr<DishData>&) { events.push_back("full"); });
    DishDataEventHolder::ON_LEVEL_UP.Add(this, [this](const std::shared_ptr<DishData>& dish) {
      events.push_back("level " + std::to_string(dish->level));
    });
    SvrLinks& links = SvrLinks::Get();
    // The dish service's part, played here: the portions go into a stock of this test's own.
    links.harvestByDelete = [this](DishData& dish) {
      DishInventoryData harvested(dish.id);
      harvested.num = dish.productNum;
      inventory[dish.id] += dish.productNum;
      // The portions are counted before the dish is emptied, and emptying it keeps a later harvest
      // from counting them twice.
      dish.productNum = 0;
      return harvested;
    };
    links.checkDishDataHighestLevel = [this](DishData& dish) {
      events.push_back("highest " + std::to_string(dish.level));
    };
    links.addProcess = [this](TaskCategoryEnum, TaskConditionKeyEnum key, int id, int value) {
      events.push_back("task " + std::to_string(static_cast<int>(key)) + " " + std::to_string(id) + " " +
                       std::to_string(value));
    };
    links.reduceMaterials = [this](const std::vector<MaterialConditionConfig>& need) {
      // Every material is checked before any is taken, so a shortage leaves the stock as it was.
      // An id not yet in the map reads as 0.
      for (const MaterialConditionConfig& entry : need) {
        if (materials[entry.id] < entry.number) {
          return false;
        }
      }
      for (const MaterialConditionConfig& entry : need) {
        materials[entry.id] -= entry.number;
      }
      return true;
    };
  }

  std::shared_ptr<DishData> NewDish(int id, int level) {
    return std::make_shared<DishData>(game->dishConfigMgr.Get(id), level);
  }

  Board board;
  std::vector<std::string> events;
  std::map<int, int> inventory;
  std::map<int, int> materials;
};

TEST_F(TileDataTest, ANewDishIsBuiltFillsUpAndIsSold) {
  MergeTileData& tile = *board[0];
  tile.UpdateData(TileStateEnum::NORMAL_DISH_BUILDING, NewDish(0, 0));
  tile.SetBuildFinishTargetLevel();
  EXPECT_EQ(tile.CalSellCoin(), 20);

  // Half the progress after 1000 ms means the build takes 2000 ms; the next tick brings the sum to
  // 2400.
  tile.OnEachRefresh(1000);
  EXPECT_EQ(tile.state, TileStateEnum::NORMAL_DISH_BUILDING);
  EXPECT_FLOAT_EQ(tile.dishData->BuildProgress(), 0.5f);
  tile.OnEachRefresh(1400);  // the build ends; the 400 ms beyond it are not carried over
  EXPECT_EQ(tile.state, TileStateEnum::NORMAL_DISH_PRODUCING);
  EXPECT_EQ(tile.dishData->level, 1);
  EXPECT_EQ(tile.dishData->productNum, 1);
  EXPECT_EQ(tile.dishData->remainProduceMs, 1000);
  // The finished dish already holds one portion. Five more seconds would make six, but a dish of
  // level 1 holds five.
  for (int second = 0; second < 5; ++second) {
    tile.OnEachRefresh(1000);
  }
  EXPECT_EQ(tile.dishData->productNum, 5);
  EXPECT_EQ(events, (std::vector<std::string>{"build", "full", "full"}));

  // Selling takes the dish off the tile; this pointer keeps it alive, to show that the harvest
  // emptied it.
  const std::shared_ptr<DishData> sold = tile.dishData;
  tile.Sell(0.5f, -1.0f);
  EXPECT_EQ(game->userSvr.GetCoin(), 2020);
  EXPECT_EQ(inventory[0], 5);
  EXPECT_EQ(tile.state, TileStateEnum::UNLOCK);
  EXPECT_EQ(tile.dishData, nullptr);
  EXPECT_EQ(sold->productNum, 0);
}

TEST_F(TileDataTest, SellingAnEmptyTilePaysAndChangesNothing) {
  LogCapture log;
  board[4]->Sell(0, 0);
  EXPECT_EQ(game->userSvr.GetCoin(), 2000);
  // An empty map means the harvest link was not called at all, since even zero portions would have
  // left an entry.
  EXPECT_TRUE(inventory.empty());
  EXPECT_EQ(board[4]->state, TileStateEnum::UNLOCK);
  EXPECT_TRUE(log.Has(LogLevel::WARNING, "without a dish"));
}

TEST_F(TileDataTest, ProductionYieldsWholePortionsAndCarriesTheRest) {
  struct Case {
    int advanceMs;
    int productNum;
    int remainProduceMs;
    int totalRemainProduceMs;
  };
  // A portion takes 1000 ms and five fill the dish. After 3500 ms three are ready, the fourth
  // needs 500 ms more and the fifth 1500. At 5000 ms the dish is full and the countdown stays
  // where it ran out, 1000 - 5000 = -4000, so remainProduceMs is no waiting time once a dish is
  // full.
  for (const Case& c : {Case{3500, 3, 500, 1500}, Case{5000, 5, -4000, 0}, Case{999, 0, 1, 4001}}) {
    DishData dish(game->dishConfigMgr.Get(0), 1);
    dish.RefreshProducing(c.advanceMs);
    EXPECT_EQ(dish.productNum, c.productNum) << c.advanceMs;
    EXPECT_EQ(dish.remainProduceMs, c.remainProduceMs) << c.advanceMs;
    EXPECT_EQ(dish.totalRemainProduceMs, c.totalRemainProduceMs) << c.advanceMs;
    dish.RefreshProducing(100000);
    EXPECT_EQ(dish.productNum, 5);
  }
}

TEST_F(TileDataTest, SalePricesDoubleWithEachLevel) {
  MergeTileData& tile = *board[0];
  tile.UpdateData(TileStateEnum::NORMAL_DISH_PRODUCING, NewDish(0, 1));
  EXPECT_EQ(tile.CalSellCoin(), 20);
  // The price follows the dish's current level at each call: 20 doubled three times is 160.
  tile.dishData->level = 4;
  EXPECT_EQ(tile.CalSellCoin(), 160);
  EXPECT_EQ(board[1]->CalSellCoin(), 0);
}

TEST_F(TileDataTest, ASpecialDishCoversItsBlockAndFreesIt) {
  MergeTileData& master = *board[7];  // row 1, column 1: covers 8, 13 and 14
  std::vector<int> changed;
  for (const auto& tile : board) {
    tile->onChange.Add(this, [&changed](const std::shared_ptr<MergeTileData>& t) { changed.push_back(t->id); });
  }
  master.UpdateData(TileStateEnum::SPECIAL_DISH_MASTER_BUILDING, NewDish(100, 0));
  EXPECT_EQ(changed, (std::vector<int>{7, 8, 13, 14}));
  EXPECT_EQ(board[14]->state, TileStateEnum::SPECIAL_DISH_SLAVE_BUILDING);
  // Time alone does not finish a special dish. It waits for Build, which refuses with one piece of
  // material 1 and goes through with two.
  master.OnEachRefresh(10000000);
  EXPECT_EQ(master.dishData->level, 0);

  materials[1] = 1;
  master.Build();
  EXPECT_EQ(master.state, TileStateEnum::SPECIAL_DISH_MASTER_BUILDING);
  materials[1] = 2;
  changed.clear();
  master.Build();
  EXPECT_EQ(master.state, TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING);
  EXPECT_EQ(master.dishData->level, 1);
  EXPECT_EQ(changed, (std::vector<int>{8, 13, 14}));  // the master itself raises nothing here
  EXPECT_EQ(board[8]->state, TileStateEnum::SPECIAL_DISH_SLAVE_PRODUCING);
  EXPECT_EQ(master.GetNeedNumOfMaterial(1), 1);
  // An equal id and level let normal dishes below the highest level merge; a special dish is
  // refused even then.
  EXPECT_FALSE(master.dishData->CanMergeWith(*master.dishData));

  changed.clear();
  master.UpdateData(TileStateEnum::UNLOCK, nullptr);
  EXPECT_EQ(changed, (std::vector<int>{7, 8, 13, 14}));
  EXPECT_EQ(board[13]->state, TileStateEnum::UNLOCK);

  // A tile of the last column or row heads no block: a special dish is refused there.
  LogCapture log;
  board[5]->UpdateData(TileStateEnum::SPECIAL_DISH_MASTER_BUILDING, NewDish(100, 0));
  board[12]->UpdateData(TileStateEnum::SPECIAL_DISH_MASTER_BUILDING, NewDish(100, 0));
  EXPECT_EQ(board[5]->state, TileStateEnum::UNLOCK);
  EXPECT_EQ(board[12]->state, TileStateEnum::UNLOCK);
  EXPECT_TRUE(log.Has(LogLevel::WARNING, "not match dishData"));
  EXPECT_THROW(board[0]->UpdateData(static_cast<TileStateEnum>(6), nullptr), std::out_of_range);
}

TEST_F(TileDataTest, PlacingASpecialDishNeedsAFreeBlock) {
  EXPECT_TRUE(board[0]->CanPutSpecialDish(nullptr));
  EXPECT_FALSE(board[5]->CanPutSpecialDish(nullptr));
  board[7]->UpdateData(TileStateEnum::NORMAL_DISH_PRODUCING, NewDish(0, 1));
  EXPECT_FALSE(board[0]->CanPutSpecialDish(nullptr));
  EXPECT_EQ(board[0]->EmptyCount(), 3);
  // The dish being moved may overlap its own block, but nothing else.
  board[2]->UpdateData(TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING, NewDish(100, 1));
  // Tile 3 would cover 3, 4, 9 and 10, of which 3 and 9 belong to the dish on 2. They count as
  // taken unless that dish is named as the one being moved.
  EXPECT_FALSE(board[3]->CanPutSpecialDish(nullptr));
  EXPECT_TRUE(board[3]->CanPutSpecialDish(board[2].get()));
  // Tile 1 would cover 1, 2, 7 and 8. The dish on 2 may overlap itself at 2 and 8, but 7 holds the
  // normal dish.
  EXPECT_FALSE(board[1]->CanPutSpecialDish(board[2].get()));
}

TEST_F(TileDataTest, AFreeLevelUpRaisesEveryLevelAndChecksTheHighestOnce) {
  MergeTileData& tile = *board[0];
  tile.UpdateData(TileStateEnum::NORMAL_DISH_PRODUCING, NewDish(0, 1));
  // Going from 1 to 3 passes through 2. Each level makes its own task reports and level event,
  // while the highest level is checked after the last one.
  tile.LevelUpByFree(3);
  EXPECT_EQ(events, (std::vector<std::string>{"task 0 0 2", "task 5 0 2", "level 2", "task 0 0 3", "task 5 0 3",
                                              "level 3", "highest 3"}));
  events.clear();
  LogCapture log;
  // One level above the highest is refused as a whole; the dish is not raised as far as 12
  // instead.
  tile.LevelUpByFree(13);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "targetLevel:13, maxDishLevel:12"));

  auto other = NewDish(0, 3);
  EXPECT_TRUE(tile.dishData->CanMergeWith(*other));
  other->level = 2;
  EXPECT_FALSE(tile.dishData->CanMergeWith(*other));
  tile.dishData->level = 12;
  other->level = 12;
  EXPECT_FALSE(tile.dishData->CanMergeWith(*other));
}

TEST_F(TileDataTest, TheBoardDocumentKeepsItsFormAndReadsBackWithoutTheLinks) {
  board[0]->UpdateData(TileStateEnum::NORMAL_DISH_PRODUCING, NewDish(0, 2));
  const std::string text = JsonUtil::ToString(board[0]);
  EXPECT_EQ(text.find(R"({"config":{"id":0,"unlockType":1,"unlockLevel":1,"unlockCoin":0},"id":0,"state":8,)"), 0u);
  EXPECT_NE(text.find(R"("slaveList":[],"onChange":{})"), std::string::npos);
  EXPECT_NE(text.find(R"("buildFinishTargetLevel":1,"id":0,"level":2,)"), std::string::npos);

  const auto loaded = JsonUtil::ToObject<Board>(JsonUtil::ToString(board));
  ASSERT_TRUE(loaded.has_value());
  ASSERT_EQ(loaded->size(), 18u);
  // The row is written out but not read back as a link. Until TileRecordLink::LinkMergeTiles has
  // run, a loaded tile has a null config and no slaves, so code that needs either must come after
  // it.
  EXPECT_EQ((*loaded)[0]->config, nullptr);
  EXPECT_TRUE((*loaded)[0]->slaveList.empty());
  EXPECT_EQ((*loaded)[0]->dishData->level, 2);
}

TEST_F(TileDataTest, ABrokenSaveLoadsAsAPlayableBoard) {
  Board stored = board;
  for (auto& tile : stored) {
    // Copying the vector only shares the tiles. Each tile is copied as well, so that the damage
    // done below stays out of the fixture's board.
    tile = std::make_shared<MergeTileData>(*tile);
  }
  stored[0]->UpdateData(TileStateEnum::NORMAL_DISH_PRODUCING, NewDish(0, 1));
  // The dish still points at a valid row here, but loading looks the row up by the stored id, and
  // 55 finds none.
  stored[0]->dishData->id = 55;  // a dish the tables do not have
  stored[1]->UpdateData(TileStateEnum::NORMAL_DISH_PRODUCING, NewDish(0, 1));
  stored[1]->dishData->level = 99;
  stored[1]->dishData->productNum = 40;
  stored[3]->UpdateData(TileStateEnum::NORMAL_DISH_BUILDING, NewDish(0, 0));
  stored[3]->dishData->buildFinishTargetLevel = 40;
  stored[7]->UpdateData(TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING, NewDish(100, 1));
  stored[7]->dishData->id = 555;
  stored[4]->state = TileStateEnum::NORMAL_DISH_PRODUCING;  // a dish state without a dish
  stored[4]->dishData = nullptr;
  const std::string document = JsonUtil::ToString(stored);

  Board loaded = JsonUtil::ToObject<Board>(document).value();
  LogCapture log;
  TileRecordLink::LinkMergeTiles(loaded, game->tileConfigMgr, game->dishConfigMgr);

  ASSERT_EQ(loaded.size(), 18u);
  EXPECT_EQ(loaded[0]->state, TileStateEnum::UNLOCK);
  EXPECT_EQ(loaded[0]->dishData, nullptr);
  // Level 99 comes down to the highest, 12, and the 40 portions to the 16 that a dish of that
  // level holds.
  EXPECT_EQ(loaded[1]->dishData->level, 12);
  EXPECT_EQ(loaded[1]->dishData->config, game->dishConfigMgr.Get(0));
  EXPECT_EQ(loaded[1]->dishData->productNum, 16);
  EXPECT_EQ(loaded[3]->dishData->level, 0);
  EXPECT_EQ(loaded[3]->dishData->buildFinishTargetLevel, 12);
  for (const int id : {7, 8, 13, 14, 4}) {
    EXPECT_EQ(loaded[id]->state, TileStateEnum::UNLOCK) << id;
  }
  EXPECT_EQ(loaded[2]->config, game->tileConfigMgr.GetMergeTile(2));
  EXPECT_EQ(loaded[0]->slaveList.size(), 3u);
  EXPECT_GE(CountLines(log, LogLevel::ERROR), 4);

  // Everything on it now ticks, sells and levels without touching a missing row.
  for (const auto& tile : loaded) {
    tile->OnEachRefresh(1000);
  }
  loaded[1]->Sell(0, 0);
  EXPECT_EQ(inventory[0], 16);
}

TEST_F(TileDataTest, ABrokenSpecialDishFreesOnlyTheTilesItCovers) {
  Board stored = board;
  for (auto& tile : stored) {
    tile = std::make_shared<MergeTileData>(*tile);
  }
  // The copies are linked among themselves before a special dish is placed, so that its slave
  // states land on this board and not on the one they were copied from.
  MergeTileData::LinkBlocks(stored);
  stored[0]->UpdateData(TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING, NewDish(100, 1));
  stored[0]->dishData->id = 555;                                               // a dish the tables do not have
  stored[1]->UpdateData(TileStateEnum::NORMAL_DISH_PRODUCING, NewDish(0, 3));  // odd, but a dish of its own
  stored[2]->UpdateData(TileStateEnum::SPECIAL_DISH_MASTER_BUILDING, NewDish(100, 0));
  Board loaded = JsonUtil::ToObject<Board>(JsonUtil::ToString(stored)).value();
  TileRecordLink::LinkMergeTiles(loaded, game->tileConfigMgr, game->dishConfigMgr);

  // The block of 0 is 0, 1, 6 and 7. Tile 1 is left out of this loop because it carries a dish of
  // its own, which must survive when the unknown dish is cleared.
  for (const int id : {0, 6, 7}) {
    EXPECT_EQ(loaded[id]->state, TileStateEnum::UNLOCK) << id;
  }
  ASSERT_NE(loaded[1]->dishData, nullptr);
  EXPECT_EQ(loaded[1]->state, TileStateEnum::NORMAL_DISH_PRODUCING);
  EXPECT_EQ(loaded[1]->dishData->level, 3);
  // The special dish beside it is sound and keeps its block.
  EXPECT_EQ(loaded[2]->state, TileStateEnum::SPECIAL_DISH_MASTER_BUILDING);
  for (const int id : {3, 8, 9}) {
    EXPECT_EQ(loaded[id]->state, TileStateEnum::SPECIAL_DISH_SLAVE_BUILDING) << id;
  }
}

TEST_F(TileDataTest, ABeltTileTakesProducingDishes) {
  ConveyorTileData tile(game->tileConfigMgr.GetConveyorTile(0), TileStateEnum::UNLOCK, nullptr);
  tile.PutProducingDish(NewDish(100, 1));
  EXPECT_EQ(tile.state, TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING);
  // The state follows from the dish: 100 makes the tile a special master, 0 a normal one. A new
  // dish replaces the one already there, and a null one leaves it in place.
  tile.PutProducingDish(NewDish(0, 2));
  EXPECT_EQ(tile.state, TileStateEnum::NORMAL_DISH_PRODUCING);
  LogCapture log;
  tile.PutProducingDish(nullptr);
  EXPECT_EQ(tile.dishData->id, 0);
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "dish is null!"));
}

}  // namespace
}  // namespace lk::test
