/*
 * Drives the timed boosts and the deal shop of a whole game on a clock that the tests move by
 * hand. Moving nowMs alone does not end anything on time: a buff refresh or a tick lets the
 * services act on it. A boost can be started for free, with diamonds or by an advertisement, and
 * is refused while it is held, whereas the shop draws different deals into its slots, redraws them
 * hourly or on request and sorts them by whether they can be bought. Restarts check what is stored
 * and how time away is counted.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "rules/events/level_two_build_event_holder.h"
#include "rules/events/shop_event_holder.h"
#include "tests/rules/services/services_env.h"

namespace lk::test {
namespace {

class BoostShopTest : public ServicesEnv {
 protected:
  // A set drops repeats, so its size equals the number of slots when all the deals on show differ.
  std::set<int> ShownDeals() {
    std::set<int> ids;
    for (const auto& slot : game->shopSvr.GetShopItemDataList()) {
      ids.insert(slot->id);
    }
    return ids;
  }
};

TEST_F(BoostShopTest, OneClickMergeIsFreeOnceADayAndAdvertisementsFollowTheirCycle) {
  StartGame();
  OneClickMergeSvr& merge = game->oneClickMergeSvr;
  EXPECT_TRUE(merge.HasNotEffectToday());
  ASSERT_TRUE(merge.StartEffectByFree());
  EXPECT_TRUE(merge.IsCountDowning());
  EXPECT_FALSE(merge.StartEffectByDiamond());  // held: no diamonds are asked for
  // Five minutes later the free effect has run out, so the refusal below comes from the daily
  // limit and not from a running effect.
  nowMs += 300000;
  game->buffSvr.Refresh(1000);
  TickSeconds(1);
  EXPECT_FALSE(merge.IsCountDowning());
  EXPECT_FALSE(merge.StartEffectByFree());  // once a day

  std::vector<int> durations;
  for (int i = 0; i < 4; ++i) {
    // Read before the start, because a start moves the cycle on to the next duration.
    durations.push_back(merge.GetNextWatchAdEffectDuration());
    ASSERT_TRUE(merge.StartEffectByWatchAd());
    // The running effect has to end first, as a new start is refused while one is held.
    nowMs += durations.back();
    game->buffSvr.Refresh(1000);
  }
  // In milliseconds these are ten minutes twice, then six hours, and the fourth advertisement
  // begins the cycle again.
  EXPECT_EQ(durations, (std::vector<int>{600000, 600000, 21600000, 600000}));

  // Past midnight the counters start again at the next tick, and so does the free start.
  nowMs += 24 * HOUR;
  game->buffSvr.Refresh(1000);
  TickSeconds(1);
  EXPECT_TRUE(merge.HasNotEffectToday());
  EXPECT_EQ(merge.GetNextWatchAdEffectDuration(), 600000);
  EXPECT_TRUE(merge.StartEffectByFree());
}

TEST_F(BoostShopTest, OneClickMergeCountsDownFromItsStartAfterARestart) {
  StartGame();
  game->userSvr.IncreaseDiamond(15, false);
  // Fifteen diamonds buy ten minutes. Four of them pass while the game is closed, so six are left
  // after the restart.
  ASSERT_TRUE(game->oneClickMergeSvr.StartEffectByDiamond());
  EXPECT_EQ(game->userSvr.GetDiamond(), 0);
  QuitAndRestart(4 * MINUTE);
  EXPECT_EQ(game->oneClickMergeSvr.GetOneClickMergeData().effectCountDown, 6 * MINUTE);
  EXPECT_EQ(game->oneClickMergeSvr.GetCountDown(), 6 * MINUTE);
  game->buffSvr.AddBuffWithMerge(game->buffSvr.CreateBuffData(PropTypeEnum::PERMANENT_ONE_CLICK_MERGE, -1));
  nowMs += 6 * MINUTE;
  game->buffSvr.Refresh(1000);
  // With the timed part over, the permanent buff alone keeps the effect on. IsCountDowning is
  // therefore true although GetCountDown is 0, and an advertisement cannot start the effect again.
  EXPECT_TRUE(game->oneClickMergeSvr.IsCountDowning());
  EXPECT_EQ(game->oneClickMergeSvr.GetCountDown(), 0);
  EXPECT_FALSE(game->oneClickMergeSvr.StartEffectByWatchAd());
}

// Two things are followed here: the count-down, which the ticks end and report, and the buff,
// which decides the level a build finishes at. That level is 2 while the boost is held and 1
// otherwise.
TEST_F(BoostShopTest, TheLevelTwoBuildCountsDownAcrossRestartsAndEndsOnTheTick) {
  StartGame();
  int ends = 0;
  LevelTwoBuildEventHolder::ON_EFFECT_END.Add(&ends, [&] { ++ends; });
  EXPECT_FALSE(game->levelTwoBuildSvr.StartEffectByDiamond());  // no diamonds
  ASSERT_TRUE(game->levelTwoBuildSvr.StartEffectByWatchAd());
  EXPECT_EQ(game->levelTwoBuildSvr.GetBuildFinishTargetLevel(), 2);
  EXPECT_FALSE(game->levelTwoBuildSvr.StartEffectByWatchAd());

  QuitAndRestart(2 * MINUTE);
  // Registered again for the restarted game; the end below must still be counted once.
  LevelTwoBuildEventHolder::ON_EFFECT_END.Add(&ends, [&] { ++ends; });
  // The boost counts down five minutes, and two of them passed during the restart.
  EXPECT_EQ(game->levelTwoBuildSvr.CountDownOfBookkeeping(), 3 * MINUTE);
  // A resume after three minutes away passes the time in one tick, which ends the boost's count-down.
  nowMs += 3 * MINUTE;
  ServiceTicks::CountDownTick(static_cast<int>(3 * MINUTE));
  EXPECT_EQ(ends, 1);
  // The end resets the stored start time to 0, so the next start has no count-down to resume.
  EXPECT_EQ(game->commonSvr.GetLevelTwoBuildLastStartTime(), 0);

  QuitAndRestart(6 * MINUTE);
  EXPECT_EQ(game->levelTwoBuildSvr.CountDownOfBookkeeping(), 0);
  game->buffSvr.Refresh(1000);
  EXPECT_EQ(game->levelTwoBuildSvr.GetBuildFinishTargetLevel(), 1);
  game->buffSvr.AddBuffWithMerge(game->buffSvr.CreateBuffData(PropTypeEnum::PERMANENT_LEVEL_TWO_BUILD, -1));
  EXPECT_EQ(game->levelTwoBuildSvr.GetBuildFinishTargetLevel(), 2);
  LevelTwoBuildEventHolder::ON_EFFECT_END.RemoveOwner(&ends);
}

TEST_F(BoostShopTest, ANewPlayerHasTwoDifferentDealsAndBuysFurtherSlotsUpToSix) {
  StartGame();
  ASSERT_EQ(game->shopSvr.GetShopItemDataList().size(), 2u);
  EXPECT_EQ(ShownDeals().size(), 2u);
  EXPECT_EQ(game->shopSvr.GetRefreshTimeCountDown(), HOUR);
  game->userSvr.IncreaseDiamond(100, false);
  for (int cost : {5, 10, 20, 40}) {
    EXPECT_EQ(game->shopSvr.GetCurUnlockCostDiamond(), cost);
    ASSERT_TRUE(game->shopSvr.UnlockItem());
  }
  // The four prices add up to 75, which leaves 25 of the 100 diamonds.
  EXPECT_EQ(game->userSvr.GetDiamond(), 25);
  EXPECT_FALSE(game->shopSvr.UnlockItem());
  EXPECT_EQ(ShownDeals().size(), 6u);

  // A redraw keeps six slots, all different and unbought.
  ASSERT_TRUE(game->shopSvr.RefreshAllByDiamond());
  EXPECT_EQ(game->userSvr.GetDiamond(), 20);
  EXPECT_EQ(ShownDeals().size(), 6u);
  for (const auto& slot : game->shopSvr.GetShopItemDataList()) {
    EXPECT_FALSE(slot->hasBuy);
  }
}

TEST_F(BoostShopTest, AtLevelTenADealIsExchangedOnceAndAnUnaffordableOneTakesNothing) {
  StartGame();
  // From level 1 to level 10.
  game->userSvr.IncreaseExp(900);
  ASSERT_EQ(game->userSvr.GetLevel(), 10);
  // Each slot is paid for with exactly its price, 5, 10, 20 and 40, so the 5 diamonds added last
  // are all the player has during the purchases.
  game->userSvr.IncreaseDiamond(5, false);
  ASSERT_TRUE(game->shopSvr.UnlockItem());
  game->userSvr.IncreaseDiamond(10, false);
  ASSERT_TRUE(game->shopSvr.UnlockItem());
  game->userSvr.IncreaseDiamond(20, false);
  ASSERT_TRUE(game->shopSvr.UnlockItem());
  game->userSvr.IncreaseDiamond(40, false);
  ASSERT_TRUE(game->shopSvr.UnlockItem());
  game->userSvr.IncreaseDiamond(5, false);
  // The draw decides which deals are shown, so it is repeated until deal 1 is among them.
  while (ShownDeals().count(1) == 0) {
    ASSERT_TRUE(game->shopSvr.RefreshAllByAd());
  }
  std::shared_ptr<ShopItemData> coinDeal;
  std::shared_ptr<ShopItemData> dishDeal;
  for (const auto& slot : game->shopSvr.GetShopItemDataList()) {
    if (slot->id == 1) {
      coinDeal = slot;
    } else if (slot->id >= 3) {
      dishDeal = slot;
    }
  }
  ASSERT_NE(dishDeal, nullptr);
  EXPECT_EQ(game->shopSvr.GetShopItemDataList().front()->id, 1);  // the affordable deal comes first

  const int coins = game->userSvr.GetCoin();
  EXPECT_TRUE(game->shopSvr.Buy(coinDeal));
  EXPECT_EQ(game->userSvr.GetCoin(), coins - 100);
  EXPECT_EQ(game->materialSvr.GetOrCreateMaterialData(2).number, 1);
  EXPECT_EQ(game->achievementSvr.GetExchangeAchievementValueData().exchangeNumber, 1);
  // A deal already bought and one that cannot be paid for are both refused before anything is
  // taken or given, so coins and material stay as the first purchase left them.
  EXPECT_FALSE(game->shopSvr.Buy(coinDeal));
  EXPECT_FALSE(game->shopSvr.Buy(dishDeal));
  EXPECT_EQ(game->userSvr.GetCoin(), coins - 100);
  EXPECT_EQ(game->materialSvr.GetOrCreateMaterialData(2).number, 1);
  // This compares pointers: the bought slot itself moved to the end of the list.
  EXPECT_EQ(game->shopSvr.GetShopItemDataList().back(), coinDeal);  // bought deals go last

  QuitAndRestart();
  const auto& slots = game->shopSvr.GetShopItemDataList();
  EXPECT_EQ(slots.size(), 6u);
  EXPECT_TRUE(slots.back()->hasBuy);
  EXPECT_EQ(slots.back()->id, 1);
}

TEST_F(BoostShopTest, TheHourlyRedrawIsMadeUpOnceAtTheNextStart) {
  StartGame();
  const std::int64_t firstRedraw = game->commonSvr.GetShopLastAutoRefreshTime();
  EXPECT_EQ(firstRedraw, nowMs);
  QuitAndRestart(59 * MINUTE);
  EXPECT_EQ(game->shopSvr.GetRefreshTimeCountDown(), MINUTE);
  QuitAndRestart(HOUR + 31 * MINUTE);  // 2 h 30 min since the last redraw
  // Two full hours have passed, so the redraw time moves to the two-hour mark and not to the
  // present. That keeps the hourly rhythm: 30 minutes of the third hour are gone and 30 are left.
  EXPECT_EQ(game->commonSvr.GetShopLastAutoRefreshTime(), nowMs - 30 * MINUTE);
  EXPECT_EQ(game->shopSvr.GetRefreshTimeCountDown(), 30 * MINUTE);

  int redraws = 0;
  ShopEventHolder::ON_COUNT_DOWN_REFRESH.Add(&redraws, [&] { ++redraws; });
  TickSeconds(30 * 60);
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(game->shopSvr.GetRefreshTimeCountDown(), HOUR);
  ShopEventHolder::ON_COUNT_DOWN_REFRESH.RemoveOwner(&redraws);
}

TEST_F(BoostShopTest, StoredSlotsAreRepairedAndTheDrawStopsWhenEveryDealIsShown) {
  // Seven slots are stored, one more than the shop holds, and 99 has no row in the shop table.
  LocalStorageUtil::SaveStr("Service/shop_item.json", R"([{"id":1,"hasBuy":true},{"id":99,"hasBuy":true},
    {"id":2},{"id":3},{"id":4},{"id":5},{"id":6}])");
  StartGame();
  const auto& slots = game->shopSvr.GetShopItemDataList();
  ASSERT_EQ(slots.size(), 6u);  // held to six
  int unbought = 0;
  for (const auto& slot : slots) {
    EXPECT_NE(game->shopConfigMgr.Get(slot->id), nullptr) << slot->id;
    unbought += slot->hasBuy ? 0 : 1;
  }
  EXPECT_EQ(unbought, 5);  // the rowless slot holds a new, unbought deal
  // The replacement for 99 must also differ from the deals kept in the other slots.
  EXPECT_EQ(ShownDeals().size(), 6u);

  // With every deal of the table on show, a new slot has nothing to show: nothing is drawn or charged.
  WriteTable("config/shop_item", R"([{"id":1,"need":[{"type":0,"number":100}]},{"id":2,"need":[]}])");
  LocalStorageUtil::SaveStr("Service/shop_item.json", R"([{"id":1},{"id":2}])");
  QuitAndRestart();
  // Five diamonds are the price of a third slot, so the refusal below is not for lack of them.
  game->userSvr.IncreaseDiamond(5, false);
  ServiceLog log;
  EXPECT_FALSE(game->shopSvr.UnlockItem());
  EXPECT_EQ(game->userSvr.GetDiamond(), 5);
  EXPECT_EQ(game->shopSvr.GetShopItemDataList().size(), 2u);
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "every deal of the shop is shown"));
}

}  // namespace
}  // namespace lk::test
