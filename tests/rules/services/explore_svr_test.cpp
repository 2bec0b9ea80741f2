/*
 * Follows an expedition through the explore service: start and payment, waiting or shortening,
 * finishing, and collecting the reward, which frees the slot for the next one. The fixture's nowMs
 * stands for the current time; tests move it, and the expedition becomes finished through an
 * explicit update, a countdown tick, a diamond payment or the next game start. Result codes tell
 * the outcome, with 0 for success. Draw weights, stored records of unknown areas and special
 * expeditions paid with diamonds are covered as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/events/explore_event.h"
#include "tests/rules/services/services_env.h"

namespace lk::test {
namespace {

class ExploreSvrTest : public ServicesEnv {
 protected:
  // Returns the service's code: 0 when the expedition starts, 10 while another one is running or
  // waits to be collected.
  int Start(int areaId) { return game->exploreSvr.StartExplore(areaId); }
};

TEST_F(ExploreSvrTest, OneExpeditionAtATimeFinishedForDiamondsAndCollected) {
  StartGame();
  std::vector<int> finished;
  ExploreEvent::EXPLORE_FINISH.Add(&finished, [&](int areaId) { finished.push_back(areaId); });
  const int coins = game->userSvr.GetCoin();
  ASSERT_EQ(Start(1), 0);
  EXPECT_EQ(game->userSvr.GetCoin(), coins - 100);
  EXPECT_EQ(Start(2), 10);  // refused, nothing taken
  EXPECT_EQ(game->userSvr.GetCoin(), coins - 100);
  EXPECT_EQ(game->exploreSvr.GetRestExploreTimeMs(), HOUR);
  EXPECT_EQ(game->achievementSvr.GetExploreAchievementValueData().exploreNumber, 1);

  nowMs += HOUR - 61000;
  // The price is one diamond per started minute: 61000 ms is a minute and a second, so 2.
  EXPECT_EQ(game->exploreSvr.CalculateFinishExploreCostDiamond(1), 2);
  EXPECT_EQ(game->exploreSvr.DiamondAccelerate(1), 2);  // no diamonds
  EXPECT_EQ(game->exploreSvr.GetExploreReward(1), std::nullopt);
  game->userSvr.IncreaseDiamond(5, false);
  EXPECT_EQ(game->exploreSvr.DiamondAccelerate(1), 0);
  // 5 - 2 = 3. The payment finishes the expedition at once, and the event arrives within the call.
  EXPECT_EQ(game->userSvr.GetDiamond(), 3);
  EXPECT_EQ(finished, (std::vector<int>{1}));
  EXPECT_EQ(Start(2), 10);  // a finished expedition waits to be collected

  QuitAndRestart();
  const std::optional<std::vector<ItemConfig>> reward = game->exploreSvr.GetExploreReward(1);
  ASSERT_TRUE(reward.has_value());
  ASSERT_FALSE(reward->empty());
  int materials = 0;
  for (const ItemConfig& item : *reward) {
    if (item.type == ItemTypeEnum::MATERIAL) {
      materials += item.number;
      // The equality needs a game that held none of this material before and a reward that names
      // each material once.
      EXPECT_EQ(game->materialSvr.GetOrCreateMaterialData(item.id).number, item.number);
    }
  }
  EXPECT_EQ(game->exploreSvr.GetCurrentExploreAreaData(), nullptr);
  EXPECT_EQ(Start(2), 0);
  ExploreEvent::EXPLORE_FINISH.RemoveOwner(&finished);
}

TEST_F(ExploreSvrTest, PricesAndHalvingFollowTheRemainingTime) {
  StartGame();
  ASSERT_EQ(Start(2), 0);  // 3600001 ms
  // Code 1 refuses an area that is not being explored; the 2 below refuses a second halving.
  EXPECT_EQ(game->exploreSvr.AdAccelerate(1), 1);
  EXPECT_EQ(game->exploreSvr.AdAccelerate(2), 0);
  EXPECT_EQ(game->exploreSvr.AdAccelerate(2), 2);
  // 3600001 is odd, so half of it in whole milliseconds is 1800000. The total below keeps the full
  // length.
  EXPECT_EQ(game->exploreSvr.GetRestExploreTimeMs(), 1800000);  // halved downwards
  EXPECT_EQ(game->exploreSvr.GetCurrentExploreTotalTimeMs(), 3600001);
  struct Case {
    std::int64_t left;
    int diamonds;
  };
  for (const Case& c : {Case{61000, 2}, Case{60000, 1}, Case{0, 0}}) {
    // The expedition began at SERVICE_NOON_MS and now lasts 1800000 ms, so this puts the clock
    // exactly c.left ms before its end.
    nowMs = SERVICE_NOON_MS + 1800000 - c.left;
    EXPECT_EQ(game->exploreSvr.CalculateFinishExploreCostDiamond(2), c.diamonds) << c.left;
  }
  // The game closed past the end: the next start finishes it, with its event during the start.
  int finishedAtStart = 0;
  // Back to the start time, so that two closed hours run well past the halved end after 30
  // minutes.
  nowMs = SERVICE_NOON_MS;
  // The listener goes in through the callback because the event fires within the restart; added
  // afterwards, it would miss it.
  QuitAndRestart(2 * HOUR,
                 [&] { ExploreEvent::EXPLORE_FINISH.Add(&finishedAtStart, [&](int) { ++finishedAtStart; }); });
  EXPECT_EQ(finishedAtStart, 1);
  EXPECT_TRUE(game->exploreSvr.CheckExploreAreaDataStatus(2, ExploreAreaStatusEnum::FINISHED));
  ExploreEvent::EXPLORE_FINISH.RemoveOwner(&finishedAtStart);
}

TEST_F(ExploreSvrTest, TheFirstDrawFavoursAFormulaAfterEveryExpeditionWithout) {
  struct Case {
    int open;
    int pity;
    std::vector<int> weights;
  };
  // Each row of weights adds up to 100. Below 10, pity moves 2 points per step from the first
  // weight to the middle one: {5, 9} gives 20 - 18 = 2 and 40 + 18 = 58. At pity 10 the middle one
  // takes the full 100, yet with open at 0 it stays 0 even at pity 12.
  const Case cases[] = {
      {0, 0, {20, 0, 80}}, {0, 12, {20, 0, 80}}, {2, 3, {14, 22, 64}}, {4, 0, {20, 40, 40}},
      {1, 0, {20, 5, 75}}, {3, 0, {20, 32, 48}}, {2, 10, {0, 100, 0}}, {5, 9, {2, 58, 40}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExploreSvr::FirstDrawWeights(c.open, c.pity), c.weights) << c.open << " " << c.pity;
  }
}

TEST_F(ExploreSvrTest, AnAreaWithoutFormulasOrWithOneDrawGivesWhatItCan) {
  StartGame();
  for (int round = 0; round < 5; ++round) {
    ASSERT_EQ(Start(2), 0);
    // Without the halving, the area's 3600001 ms would outlast the HOUR added below by 1 ms, and
    // no reward would be due.
    ASSERT_EQ(game->exploreSvr.AdAccelerate(2), 0);
    nowMs += HOUR;
    game->exploreSvr.CheckAndUpdateAllExploreAreaDataStatus();
    const auto reward = game->exploreSvr.GetExploreReward(2);
    ASSERT_TRUE(reward.has_value());
    ASSERT_EQ(reward->size(), 1u);  // one draw, never a formula
    EXPECT_NE(reward->front().type, ItemTypeEnum::FORMULA);
  }
  // Each of the five collections without a formula raises the counter by one.
  EXPECT_EQ(game->exploreSvr.GetExploreData().notGetFormulaNumber, 5);
}

TEST_F(ExploreSvrTest, StoredExpeditionsToUnknownAreasAreDroppedAndDoNotBlock) {
  // Written before StartGame because the stored records are read while the game starts.
  LocalStorageUtil::SaveStr("Service/explore.json",
                            R"({"exploreAreaDataList":[{"id":42,"status":1,"type":0,"startTime":1,"useHalf":false}]})");
  StartGame();
  EXPECT_EQ(game->exploreSvr.GetCurrentExploreAreaData(), nullptr);
  EXPECT_EQ(Start(1), 0);
  ExploreData imported;
  imported.exploreAreaDataList.emplace_back(43, ExploreAreaStatusEnum::EXPLORING, ExploreAreaTypeEnum::NORMAL, 1,
                                            false);
  game->exploreSvr.RecoverExploreData(imported);
  // The import replaces the list, so the running expedition to area 1 is gone as well, and the
  // unknown area 43 is dropped.
  EXPECT_TRUE(game->exploreSvr.GetExploreData().exploreAreaDataList.empty());
}

TEST_F(ExploreSvrTest, ASpecialExpeditionWithNothingToDrawTakesNoDiamonds) {
  StartGame();
  game->userSvr.IncreaseDiamond(60, false);
  EXPECT_EQ(game->exploreSvr.StartSpecialExplore(2, DishTypeEnum::NORMAL), -1);  // the area has no formulas
  EXPECT_EQ(game->userSvr.GetDiamond(), 60);
  EXPECT_EQ(game->exploreSvr.GetCurrentExploreAreaData(), nullptr);

  ASSERT_EQ(game->exploreSvr.StartSpecialExplore(1, DishTypeEnum::SPECIAL), 0);
  EXPECT_EQ(game->userSvr.GetDiamond(), 30);
  const ExploreAreaData* area = game->exploreSvr.GetCurrentExploreAreaData();
  ASSERT_NE(area, nullptr);
  // The reward is drawn at the start and kept with the area, so it is known before the expedition
  // ends.
  ASSERT_TRUE(area->rewardList.has_value());
  EXPECT_EQ(area->rewardList->front().id, 100);
  EXPECT_EQ(game->exploreSvr.GetCurrentExploreTotalTimeMs(), 8 * HOUR);
  // Returns 3 and not the 2 given for too few diamonds, although 30 would not pay for eight hours
  // by the minute.
  EXPECT_EQ(game->exploreSvr.DiamondAccelerate(1), 3);
  nowMs += 8 * HOUR;
  ServiceTicks::CountDownTick(static_cast<int>(8 * HOUR));  // the resume passes the time away at once
  const auto reward = game->exploreSvr.GetExploreReward(1);
  ASSERT_TRUE(reward.has_value());
  EXPECT_TRUE(game->dishSvr.IsDishUnlock(100));
  EXPECT_EQ(game->exploreSvr.GetExploreData().notGetFormulaNumber, 0);  // special expeditions leave it alone
}

TEST_F(ExploreSvrTest, TheDoubledRewardLeavesOutFormulas) {
  StartGame();
  std::vector<ItemConfig> reward(2);
  reward[0].type = ItemTypeEnum::FORMULA;
  reward[0].id = 31;
  reward[0].number = 1;
  reward[1].type = ItemTypeEnum::MATERIAL;
  reward[1].id = 1;
  reward[1].number = 2;
  // The list is edited in place: the formula is removed from it and the material is granted. The
  // ordinary reward was never granted in this test, so the balance is 2 and not 4.
  game->exploreSvr.AdGetExtraExploreReward(&reward);
  ASSERT_EQ(reward.size(), 1u);
  EXPECT_EQ(game->materialSvr.GetOrCreateMaterialData(1).number, 2);
  EXPECT_EQ(game->formulaSvr.GetOrCreate(31).number, 0);
}

}  // namespace
}  // namespace lk::test
