/*
 * Follows achievements through a whole game, from events to rewards. Harvests, purchases and
 * direct AddProcess calls advance the current tasks; a finished task has to be claimed before the
 * next one of its chain takes its place, and enough claimed tasks finish the achievement, whose
 * own claim moves the restaurant on. Restarts in the middle of this path show that the state was
 * stored, and after them the services are reached through game again instead of through earlier
 * references.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/events/achievement_event.h"
#include "tests/rules/services/services_env.h"

namespace lk::test {
namespace {

class AchievementSvrTest : public ServicesEnv {
 protected:
  // Searches the executing tasks by id and gives null when the id is not among them. The result
  // points at the listed record, so the tests look a task up afresh after a claim or a restart
  // instead of keeping the pointer.
  TaskData* CurrentTask(int taskId) {
    for (TaskData* task : game->achievementSvr.GetExecutingTaskDataList()) {
      if (task->id == taskId) {
        return task;
      }
    }
    return nullptr;
  }
};

// Achievement 2 starts with two chains, headed by tasks 11 and 21. Claiming those two is enough to
// finish it, although task 12, which follows 11, is never claimed here.
TEST_F(AchievementSvrTest, ClaimingEnoughTasksReachesTheAchievementAndMovesTheRestaurant) {
  StartGame();
  AchievementSvr& achievements = game->achievementSvr;
  ASSERT_EQ(achievements.GetExecutingMainAchievementData()->id, 2);
  ASSERT_NE(CurrentTask(11), nullptr);
  ASSERT_NE(CurrentTask(21), nullptr);
  // Opened so that the move to restaurant 2 can be seen to lock it again.
  game->storeSceneSvr.UnlockSubScene(0);

  std::vector<std::string> events;
  // The address of the list is the owner under which both handlers are removed at the end; left
  // registered, they would write to a local that no longer exists.
  AchievementEvent::MAIN_ACHIEVEMENT_TASK_FINISH_EVENT.Add(&events, [&] { events.push_back("task"); });
  AchievementEvent::MAIN_ACHIEVEMENT_FINISH_EVENT.Add(&events, [&] { events.push_back("main"); });
  // A harvest of 12 portions of dish 1 overshoots the task of 5 and stops at its total.
  PlaceDish(0, 1, 12, 12);
  game->dishSvr.HarvestByClick();
  EXPECT_EQ(CurrentTask(11)->currentProgress, 5);
  EXPECT_EQ(CurrentTask(11)->status, TaskStatusEnum::FINISH);
  EXPECT_EQ(events, (std::vector<std::string>{"task"}));

  const int coins = game->userSvr.GetCoin();
  EXPECT_FALSE(achievements.ReceiveMainAchievementTaskReward(2, 21, true));  // not finished
  ASSERT_TRUE(achievements.ReceiveMainAchievementTaskReward(2, 11, true));
  // The second claim is refused, so the reward of 50 coins is paid once.
  EXPECT_FALSE(achievements.ReceiveMainAchievementTaskReward(2, 11, true));
  EXPECT_EQ(game->userSvr.GetCoin(), coins + 50);
  // The next task of the chain counts unlocked dishes; one is not enough.
  ASSERT_NE(CurrentTask(12), nullptr);
  EXPECT_EQ(CurrentTask(12)->status, TaskStatusEnum::UNFINISHED);
  // This counts achievements, not tasks: achievement 2 still lacks the claim of task 21.
  EXPECT_EQ(achievements.GetFinishedCountByType(AchievementTypeEnum::MAIN), 0);

  // The restart falls between the two task claims, so the claim of task 11 must have been stored
  // for task 12 to be current afterwards.
  QuitAndRestart();
  ASSERT_NE(CurrentTask(12), nullptr);
  ASSERT_NE(CurrentTask(21), nullptr);
  game->userSvr.IncreaseDiamond(10, false);
  game->materialSvr.Increase(1, 2);
  // A slot made by hand, with just its id set, keeps the purchase independent of the deals the
  // shop happens to show.
  std::shared_ptr<ShopItemData> slot = std::make_shared<ShopItemData>();
  slot->id = 2;
  ASSERT_TRUE(game->shopSvr.Buy(slot));  // an exchange finishes task 21
  ASSERT_TRUE(game->achievementSvr.ReceiveMainAchievementTaskReward(2, 21, true));
  ASSERT_EQ(game->achievementSvr.GetMainAchievementData(2)->status, AchievementStatusEnum::FINISH);

  // This claim is separate from those of the tasks. It moves the restaurant to 2, locks the side
  // rooms and makes achievement 3 current, and it works once.
  ASSERT_TRUE(game->achievementSvr.ReceiveMainAchievementReward(2, true));
  EXPECT_FALSE(game->achievementSvr.ReceiveMainAchievementReward(2, true));
  EXPECT_EQ(game->storeSceneSvr.GetCurStoreSceneStay(), 2);
  EXPECT_FALSE(game->storeSceneSvr.GetSubSceneUnLockState(0));
  EXPECT_FALSE(game->storeSceneSvr.GetSubSceneUnLockState(2));
  EXPECT_EQ(game->achievementSvr.GetExecutingMainAchievementData()->id, 3);
  EXPECT_EQ(game->achievementSvr.GetLastReachedMainAchievementId(), 2);

  QuitAndRestart();
  EXPECT_EQ(game->storeSceneSvr.GetCurStoreSceneStay(), 2);
  EXPECT_EQ(game->achievementSvr.GetExecutingMainAchievementData()->id, 3);
  ASSERT_NE(CurrentTask(31), nullptr);
  // The game began at achievement 2, so the one before it counts as reached too.
  EXPECT_EQ(game->achievementSvr.GetReachedAchievementCountByType(AchievementTypeEnum::MAIN), 2);
  AchievementEvent::MAIN_ACHIEVEMENT_TASK_FINISH_EVENT.RemoveOwner(&events);
  AchievementEvent::MAIN_ACHIEVEMENT_FINISH_EVENT.RemoveOwner(&events);
}

// Task 12 counts unlocked dishes, which the player may have before the task is current. Its
// progress is therefore taken from the existing state, 2 dishes, at the moment the claim of task
// 11 brings it up, and no further event is needed.
TEST_F(AchievementSvrTest, AnExperienceGoalAlreadyMetFinishesOnceWhenItBecomesCurrent) {
  StartGame();
  game->formulaSvr.Increase(31, 2);  // dish 3 unlocked: two dishes
  int finished = 0;
  AchievementEvent::MAIN_ACHIEVEMENT_TASK_FINISH_EVENT.Add(&finished, [&] { ++finished; });
  PlaceDish(0, 1, 3, 5);
  game->dishSvr.HarvestByClick();
  ASSERT_TRUE(game->achievementSvr.ReceiveMainAchievementTaskReward(2, 11, false));
  EXPECT_EQ(CurrentTask(12)->status, TaskStatusEnum::FINISH);
  EXPECT_EQ(CurrentTask(12)->currentProgress, 2);
  EXPECT_EQ(finished, 2);  // task 11, then task 12 at once, each once
  AchievementEvent::MAIN_ACHIEVEMENT_TASK_FINISH_EVENT.RemoveOwner(&finished);
}

TEST_F(AchievementSvrTest, BranchChainsAdvanceAtAnyLevelAndOtherDishesCountNothing) {
  StartGame();
  // The first link counts unlocked dishes and is met from the start.
  const auto& branches = game->achievementSvr.GetExecutingBranchAchievementDataList();
  ASSERT_EQ(branches.size(), 1u);
  EXPECT_EQ(branches[0]->id, 501);
  EXPECT_EQ(branches[0]->status, AchievementStatusEnum::FINISH);
  EXPECT_EQ(game->achievementSvr.GetFinishedCountByType(AchievementTypeEnum::ALL), 1);
  // The list holds one link of the chain at a time; claiming 501 puts 502 in its place.
  ASSERT_TRUE(game->achievementSvr.ReceiveBranchAchievementReward(501, true));
  EXPECT_EQ(game->userSvr.GetDiamond(), 1);
  ASSERT_EQ(game->achievementSvr.GetExecutingBranchAchievementDataList()[0]->id, 502);

  game->achievementSvr.AddProcess(TaskCategoryEnum::GUEST, TaskConditionKeyEnum::GUEST_SETTLE_NUMBER, 2000, 1);
  game->achievementSvr.AddProcess(TaskCategoryEnum::DISH, TaskConditionKeyEnum::DISH_HARVEST_NUMBER, 2, 40);
  // A negative id advances goals but records no statistic.
  game->achievementSvr.AddProcess(TaskCategoryEnum::GUEST, TaskConditionKeyEnum::GUEST_SETTLE_NUMBER, -1, 1);
  EXPECT_EQ(game->achievementSvr.GetExecutingBranchAchievementDataList()[0]->status, AchievementStatusEnum::FINISH);
  // Guest 2000 has the one entry; the event with id -1 left none.
  EXPECT_EQ(game->achievementSvr.GetGuestAchievementValueData().size(), 1u);
  EXPECT_EQ(CurrentTask(11)->currentProgress, 0);  // a harvest of dish 2 does not count for dish 1
}

// Both task claims finish achievement 2, but its own reward stays unclaimed. The next start has to
// claim it, which pays 20 diamonds and moves the restaurant to 2.
TEST_F(AchievementSvrTest, AnAchievementLeftUnclaimedIsClaimedAtTheNextStart) {
  StartGame();
  PlaceDish(0, 1, 3, 5);
  game->dishSvr.HarvestByClick();
  ASSERT_TRUE(game->achievementSvr.ReceiveMainAchievementTaskReward(2, 11, false));
  game->userSvr.IncreaseDiamond(10, false);
  game->materialSvr.Increase(1, 2);
  auto slot = std::make_shared<ShopItemData>();
  slot->id = 2;
  ASSERT_TRUE(game->shopSvr.Buy(slot));
  ASSERT_TRUE(game->achievementSvr.ReceiveMainAchievementTaskReward(2, 21, false));
  // The game closes before the reached-achievement window claims it.
  game->achievementSvr.MarkSave();
  const int diamonds = game->userSvr.GetDiamond();

  QuitAndRestart();
  EXPECT_TRUE(game->achievementSvr.CheckMainAchievementStatus(2, AchievementStatusEnum::RECEIVED));
  EXPECT_EQ(game->userSvr.GetDiamond(), diamonds + 20);
  EXPECT_EQ(game->storeSceneSvr.GetCurStoreSceneStay(), 2);
}

TEST_F(AchievementSvrTest, ProgressBeforeTheServiceHasStartedIsDropped) {
  // The game is built but not started, so the service has no loaded data to advance. The event is
  // dropped, not queued: nothing is marked for saving, and the count is still 0 after the start.
  game = std::make_unique<ServicesGame>();
  ServiceLog log;
  game->achievementSvr.AddProcess(TaskCategoryEnum::EXPLORE, TaskConditionKeyEnum::EXPLORE_NUMBER, 0, 1);
  EXPECT_TRUE(log.Has(LogLevel::WARNING, "svr has not init"));
  EXPECT_FALSE(game->achievementSvr.GetIsNeedToSaveData());
  game->Start();
  EXPECT_EQ(game->achievementSvr.GetExploreAchievementValueData().exploreNumber, 0);
}

}  // namespace
}  // namespace lk::test
