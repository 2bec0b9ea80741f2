/*
 * Feeds imported records into the services of a started game through their recovery methods, then
 * restarts to see that they were saved. It also checks that, while no board is connected, requests
 * to add or take board dishes end in a logged warning.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tests/rules/services/services_env.h"

namespace lk::test {
namespace {

class LegacyImportTest : public ServicesEnv {};

TEST_F(LegacyImportTest, ImportedRecordsReplaceTheServicesAndComeBackAfterARestart) {
  StartGame();
  game->shopSvr.Recovery(9);  // held to six slots
  game->materialSvr.RecoveryData({{1, 7}});
  game->formulaSvr.RecoveryData({{31, 2}});
  // The list names dish 2 twice and is out of order. Dish 3 is not in it and joins through the two
  // copies of formula 31 imported above.
  game->dishSvr.Recovery({}, {2, 1, 2}, {{1, 6}});
  // Each dish counts once, as the goals on unlocked dishes count them.
  EXPECT_EQ(game->dishSvr.GetUnlockDishIdList(), (std::vector<int>{1, 2, 3}));
  game->storeSceneSvr.Recovery(3, {{0, true}, {2, false}});
  AchievementData main;
  main.id = 2;
  main.status = AchievementStatusEnum::UNFINISHED;
  main.tasks[11] = {11, 5, TaskStatusEnum::RECEIVED};
  DishAchievementValueData dish;
  dish.id = 1;
  // The first element belongs to level 1, so the 2 is the count for level 2, as read back after
  // the restart.
  dish.levelToNumber = {4, 2};
  game->achievementSvr.RecoveryAchievementData({{2, main}}, {}, {{1, dish}}, {}, {}, {});
  // The import repicks the current goals: task 11 was claimed, so task 12 of its chain is current.
  bool twelve = false;
  for (const TaskData* task : game->achievementSvr.GetExecutingTaskDataList()) {
    twelve = twelve || task->id == 12;
  }
  EXPECT_TRUE(twelve);
  EXPECT_EQ(game->achievementSvr.GetMainAchievementData(2)->currentProgress, 1);

  QuitAndRestart();
  EXPECT_EQ(game->shopSvr.GetShopItemDataList().size(), 6u);
  EXPECT_EQ(game->commonSvr.GetShopLastAutoRefreshTime(), nowMs);
  EXPECT_EQ(game->materialSvr.GetOrCreateMaterialData(1).number, 7);
  EXPECT_TRUE(game->dishSvr.IsDishUnlock(3));  // two copies of formula 31
  EXPECT_EQ(game->dishSvr.GetDishHighestLevelDict().at(1), 6);
  EXPECT_EQ(game->storeSceneSvr.GetCurStoreSceneStay(), 3);
  EXPECT_TRUE(game->storeSceneSvr.GetSubSceneUnLockState(0));
  EXPECT_EQ(game->achievementSvr.GetDishAchievementValueData().at(1).GetNumberOfLevel(2), 2);
  EXPECT_TRUE(game->achievementSvr.CheckMainAchievementTaskStatus(2, 11, TaskStatusEnum::RECEIVED));
}

TEST_F(LegacyImportTest, DishesForTheBoardWaitForTheBoardView) {
  StartGame();
  ServiceLog log;
  // ConnectBoard has not been called, so the dish is not placed and the count stays 0.
  game->tileSvr.IncreaseDish(1, 2);
  EXPECT_TRUE(log.Has(LogLevel::WARNING, "merge tile mgr is null"));
  EXPECT_EQ(game->dishSvr.GetDishCnt(1, 2), 0);
  // The port answers that it removed nothing, which sends ReduceDish on to the conveyor; that is
  // absent too, hence the second warning.
  RulesPorts::removeDishFromBoard = [](const DishConfig&, int) { return false; };
  game->tileSvr.ReduceDish(1, 2);
  EXPECT_TRUE(log.Has(LogLevel::WARNING, "conveyor tile mgr is null"));
}

}  // namespace
}  // namespace lk::test
