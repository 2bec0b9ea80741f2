/*
 * Exercises the dish service of a started game: harvests into the inventory, coins for levels
 * reached for the first time, the free level-up countdown and unlocking by formulas. Tests put
 * dishes on numbered tiles with PlaceDish, act through game->dishSvr or a tile's own level-up, and
 * read back the inventory, the coins and the announced events. Inventory and coins live on in the
 * game between steps, so several checks compare with a value read just before the step. Listeners
 * refer to locals of their test and are removed by owner before that test ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/events/dish_data_event_holder.h"
#include "tests/rules/services/services_env.h"

namespace lk::test {
namespace {

class DishSvrTest : public ServicesEnv {
 protected:
  // Sets the level on the stored record directly, so no coins are charged. A failed ASSERT_NE
  // returns from this helper alone; the calling test runs on.
  void StudyDishOne(int level) {
    DishStudyData* study = game->dishStudySvr.GetData(1);
    ASSERT_NE(study, nullptr);
    study->level = level;
  }
};

TEST_F(DishSvrTest, AHarvestAddsTheStudyBonusAndSkipsEmptyDishes) {
  struct Case {
    int portions;
    int studyLevel;
    int harvested;
  };
  const Case cases[] = {
      {3, 1, 4},    // 3 x 20% = 60: one more
      {10, 1, 12},  // 10 x 20% = 200: two more
      {8, 2, 10},   // 8 x 25% = 200
      {5, 0, 5},    // no study, no bonus
  };
  StartGame();
  for (const Case& c : cases) {
    StudyDishOne(c.studyLevel);
    PlaceDish(0, 1, 3, c.portions);
    PlaceDish(1, 1, 3, 0);  // empty: skipped even with a study
    // The inventory keeps the harvests of earlier rounds (4, then 16, then 26), so each round
    // checks the growth.
    const int before = game->dishSvr.GetInventoryCnt(1);
    const std::vector<DishInventoryData> harvested = game->dishSvr.HarvestByClick();
    // Two dishes were placed, and the empty one must not appear even as an entry of 0.
    ASSERT_EQ(harvested.size(), 1u) << c.portions;
    EXPECT_EQ(harvested[0].num, c.harvested) << c.portions;
    EXPECT_EQ(game->dishSvr.GetInventoryCnt(1) - before, c.harvested);
    EXPECT_EQ(game->tileSvr.GetMergeTileList()[0]->dishData->productNum, 0);
  }
  // A sale or a special level-up of an empty dish with an active study still yields one portion.
  StudyDishOne(1);
  auto empty = PlaceDish(2, 1, 3, 0);
  EXPECT_EQ(game->dishSvr.HarvestByDelete(*empty).num, 1);
}

TEST_F(DishSvrTest, AMergeHarvestsBothDishesAndTheCapacityOfTheOneThatStays) {
  StartGame();
  auto one = PlaceDish(0, 1, 3, 0);
  auto another = PlaceDish(1, 1, 3, 0);
  // Both dishes hold 0 portions, so the expected 6 is what the merge itself adds.
  const DishInventoryData harvested = game->dishSvr.HarvestByNormalDishMerge(*one, *another);
  EXPECT_EQ(harvested.dishId, 1);
  EXPECT_EQ(harvested.num, 6);
  EXPECT_EQ(game->dishSvr.GetInventoryCnt(1), 6);
}

TEST_F(DishSvrTest, TheInventoryRefusesWhatItDoesNotHoldAndSurvivesARestart) {
  StartGame();
  std::vector<std::pair<int, int>> changes;
  // The event carries the id and the amount moved, not the new total: taking 3 of 4 reports {7, 3}
  // although 1 remains. The refused request for 5 reports nothing.
  DishDataEventHolder::ON_DISH_INVENTORY_CHANGE.Add(&changes, [&](int id, int num) { changes.emplace_back(id, num); });
  game->dishSvr.IncreaseInventory(7, 4);
  EXPECT_FALSE(game->dishSvr.ReduceInventory(7, 5));
  EXPECT_EQ(game->dishSvr.GetInventoryCnt(7), 4);
  EXPECT_TRUE(game->dishSvr.ReduceInventory(7, 3));
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{7, 4}, {7, 3}}));
  game->dishSvr.GetInventoryCnt(2);  // a zero entry, kept in id order
  DishDataEventHolder::ON_DISH_INVENTORY_CHANGE.RemoveOwner(&changes);

  QuitAndRestart();
  const auto& list = game->dishSvr.GetInventoryDataList();
  // Merely reading the count of dish 2 created its entry, and that entry is saved; the order by id
  // puts it before dish 7, which was added first.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].dishId, 2);
  EXPECT_EQ(list[1].dishId, 7);
  EXPECT_EQ(list[1].num, 1);
}

TEST_F(DishSvrTest, SkippedLevelsPayOnlyWhenNothingElseReachedThem) {
  StartGame();
  ConnectBoard();
  // A dish that jumps from level 1 to 6 pays levels 5 and 6 together.
  auto first = PlaceDish(0, 1, 1);
  const int coins = game->userSvr.GetCoin();
  game->tileSvr.GetMergeTileList()[0]->LevelUpByFree(6);
  // 300 is for level 5 and 400 for level 6; levels 2 to 4, passed on the same jump, add nothing.
  EXPECT_EQ(game->userSvr.GetCoin() - coins, 300 + 400);
  EXPECT_EQ(first->rewardCoinForNewHighestLevel, 700);

  // A goal that reads a high level pads the statistics; that must not count as levels never reached.
  game->achievementSvr.GetAchievementValue(TaskCategoryEnum::DISH, TaskConditionKeyEnum::DISH_LEVEL_TO_NUMBER, 1, 10);
  auto second = PlaceDish(1, 1, 1);
  game->tileSvr.GetMergeTileList()[1]->LevelUpByFree(6);  // levels 2 to 6 again: nothing new
  // Read after the jump to 6, so the 500 belongs to level 7 alone.
  const int before = game->userSvr.GetCoin();
  game->tileSvr.GetMergeTileList()[1]->LevelUpByMerge();  // level 7 is new; 5 and 6 were reached twice
  EXPECT_EQ(game->userSvr.GetCoin() - before, 500);
  EXPECT_EQ(second->rewardCoinForNewHighestLevel, 500);

  QuitAndRestart();
  EXPECT_EQ(game->dishSvr.GetDishHighestLevelDict().at(1), 7);
}

TEST_F(DishSvrTest, ANewHighestLevelBelowFivePaysNothingButIsAnnouncedOnce) {
  StartGame();
  int announced = 0;
  // The reward is checked inside the listener, so it must already be settled when the event goes
  // out.
  DishDataEventHolder::ON_DISH_NEW_HIGHEST_LEVEL.Add(&announced, [&](const std::shared_ptr<DishData>& dish) {
    ++announced;
    EXPECT_EQ(dish->rewardCoinForNewHighestLevel, 0);
  });
  PlaceDish(0, 1, 1);
  const int coins = game->userSvr.GetCoin();
  game->tileSvr.GetMergeTileList()[0]->LevelUpByFree(4);
  PlaceDish(1, 1, 1);
  game->tileSvr.GetMergeTileList()[1]->LevelUpByFree(4);
  // A jump over levels 2 to 4 is announced once rather than per level, and the second dish
  // reaching 4 brings nothing new.
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(game->userSvr.GetCoin(), coins);
  DishDataEventHolder::ON_DISH_NEW_HIGHEST_LEVEL.RemoveOwner(&announced);
}

TEST_F(DishSvrTest, TheFreeLevelUpComesEveryFortyFiveToSeventyBuilds) {
  StartGame();
  // The count is a random draw, so the test can check just its range.
  const int first = game->dishSvr.GetFreeLevelUpRemainBuildDishNum();
  EXPECT_GE(first, 45);
  EXPECT_LE(first, 70);
  game->commonSvr.SetFreeLevelUpRemainBuildDishNum(3);
  EXPECT_FALSE(game->dishSvr.ShouldFreeLevelUp(true));
  game->commonSvr.SetFreeLevelUpRemainBuildDishNum(1);
  // Building one dish takes the count from 1 to 0, which makes the level-up due.
  game->dishSvr.OnBuildDish();
  EXPECT_TRUE(game->dishSvr.ShouldFreeLevelUp(false));  // due, but only a reset draws the next count
  EXPECT_EQ(game->dishSvr.GetFreeLevelUpRemainBuildDishNum(), 0);
  EXPECT_TRUE(game->dishSvr.ShouldFreeLevelUp(true));
  const int next = game->dishSvr.GetFreeLevelUpRemainBuildDishNum();
  EXPECT_GE(next, 45);
  EXPECT_LE(next, 70);
}

TEST_F(DishSvrTest, TwoDeclinedOffersRaiseTheOfferedLevel) {
  StartGame();
  for (int level : {1, 5, 9}) {
    // Clears tile 0 first so that the board holds just the dish of this round; the offered level
    // depends on the dishes present.
    game->tileSvr.GetMergeTileList()[0]->UpdateData(TileStateEnum::UNLOCK, nullptr);
    PlaceDish(0, 1, level);
    game->dishSvr.ClickFreeLevelUp();
    const int drawn = game->dishSvr.RandomFreeLevelUpLevel(1);
    if (level < 8) {
      EXPECT_TRUE(drawn == 5 || drawn == 6) << level;
    } else {
      EXPECT_TRUE(drawn == 7 || drawn == 8) << level;
    }
  }
  game->dishSvr.NotClickFreeLevelUpAd();
  game->dishSvr.NotClickFreeLevelUpAd();
  // Two declines in a row turn the draw of 7 or 8 into a 9 while the level 9 dish is on the board.
  EXPECT_EQ(game->dishSvr.RandomFreeLevelUpLevel(1), 9);
  game->tileSvr.GetMergeTileList()[0]->UpdateData(TileStateEnum::UNLOCK, nullptr);
  PlaceDish(0, 1, 3);
  // No offer is answered between the two draws; the dish alone changed, from level 9 to 3, and the
  // result moves from 9 to 5.
  EXPECT_EQ(game->dishSvr.RandomFreeLevelUpLevel(1), 5);
}

TEST_F(DishSvrTest, FormulasUnlockTheirDishOnceEnoughCopiesArrive) {
  StartGame();
  EXPECT_TRUE(game->dishSvr.IsDishUnlock(1));
  EXPECT_FALSE(game->dishSvr.IsDishUnlock(3));
  // Dish 3 needs two copies of formula 31: the first leaves it locked, the second unlocks it.
  game->formulaSvr.Increase(31, 1);
  EXPECT_FALSE(game->dishSvr.IsDishUnlock(3));
  game->formulaSvr.Increase(31, 1);
  EXPECT_TRUE(game->dishSvr.IsDishUnlock(3));
  // Asking for 3 of 2 copies is refused whole. The 2 still there also show that unlocking did not
  // use the copies up.
  EXPECT_FALSE(game->formulaSvr.Reduce(31, 3));
  EXPECT_EQ(game->formulaSvr.GetOrCreate(31).number, 2);
  QuitAndRestart();
  EXPECT_TRUE(game->dishSvr.IsDishUnlock(3));
  EXPECT_EQ(game->dishSvr.GetUnlockDishIdList(), (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace lk::test
