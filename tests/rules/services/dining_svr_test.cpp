/*
 * Runs the dining side of a whole game: restaurants and their side rooms, tables, guests, drinks,
 * conversion of an older save, bank offers and the rules for showing advertisements. Most tests
 * change a service, restart, and read the result through game again, which shows what was stored
 * and what a start drops or converts. Where a test asks whether a single change marks its service
 * for saving, it flushes earlier marks first. Exact limits are probed on both sides by moving
 * nowMs or the ticks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/events/drink_machine_event.h"
#include "rules/events/person_event.h"
#include "rules/events/table_event_holder.h"
#include "rules/events/time_filter_event.h"
#include "rules/records/config/game_config.h"
#include "tests/rules/services/services_env.h"

namespace lk::test {
namespace {

class DiningSvrTest : public ServicesEnv {};

TEST_F(DiningSvrTest, ScenesMoveOnAndEachMoveLocksTheSideRoomsAgain) {
  StartGame();
  StoreSceneSvr& scenes = game->storeSceneSvr;
  EXPECT_EQ(scenes.GetCurStoreSceneStay(), 1);
  EXPECT_FALSE(scenes.GetSubSceneUnLockState(0));
  // Staying in the current restaurant and going to 7, past the last one, are both refused, while
  // skipping ahead from 1 to 3 is allowed.
  EXPECT_FALSE(scenes.StoreSceneUpgrade(1));
  EXPECT_FALSE(scenes.StoreSceneUpgrade(7));
  ASSERT_TRUE(scenes.StoreSceneUpgrade(3));
  EXPECT_EQ(scenes.UnlockSubSceneByCoin(2), SceneUnlockResultEnum::RETRY);  // cannot be bought here
  // Leaves 499 coins, too few for room 0. The balance is checked again below to show that neither
  // the refusal nor the room already open cost anything.
  game->userSvr.ReduceCoin(game->userSvr.GetCoin() - 499);
  EXPECT_EQ(scenes.UnlockSubSceneByCoin(0), SceneUnlockResultEnum::LACK_OF_COIN);
  EXPECT_FALSE(scenes.GetSubSceneUnLockState(0));
  EXPECT_EQ(scenes.UnlockSubSceneByAd(0), SceneUnlockResultEnum::SUCCESS);
  EXPECT_EQ(scenes.UnlockSubSceneByCoin(0), SceneUnlockResultEnum::RETRY);
  EXPECT_EQ(game->userSvr.GetCoin(), 499);
  // Room 2 takes two advertisements, where room 0 took one. FAILED here means the first was
  // counted but does not open the room yet, and the restart must keep that count of 1.
  EXPECT_EQ(scenes.UnlockSubSceneByAd(2), SceneUnlockResultEnum::FAILED);
  QuitAndRestart();
  EXPECT_EQ(game->storeSceneSvr.GetSubSceneUnlockAdCount(2), 1);
  EXPECT_EQ(game->storeSceneSvr.UnlockSubSceneByAd(2), SceneUnlockResultEnum::SUCCESS);
  EXPECT_FLOAT_EQ(game->storeSceneSvr.GetCurSceneGain(), 15.0f);

  // An argument of 0 means the next restaurant, so 3 becomes 4. At 6, the last one, it is refused.
  ASSERT_TRUE(game->storeSceneSvr.StoreSceneUpgrade(0));
  EXPECT_EQ(game->storeSceneSvr.GetCurStoreSceneStay(), 4);
  EXPECT_FALSE(game->storeSceneSvr.GetSubSceneUnLockState(0));
  EXPECT_FALSE(game->storeSceneSvr.GetSubSceneUnLockState(2));
  ASSERT_TRUE(game->storeSceneSvr.StoreSceneUpgrade(6));
  EXPECT_FALSE(game->storeSceneSvr.StoreSceneUpgrade(0));

  std::vector<int> unlocked;
  // The list is both the owner of the handler and the place where it puts the announced guest ids.
  PersonEvent::ON_GUEST_UNLOCK.Add(&unlocked, [&](const std::vector<int>& ids) { unlocked = ids; });
  game->storeSceneSvr.UpgradeFinished();
  EXPECT_EQ(unlocked, (std::vector<int>{2001}));
  PersonEvent::ON_GUEST_UNLOCK.RemoveOwner(&unlocked);
  // The guest is picked at random, so either id is accepted.
  const int guest = game->storeSceneSvr.GetSceneRanGuestId();
  EXPECT_TRUE(guest == 2000 || guest == 2001);
}

TEST_F(DiningSvrTest, TablesRiseToSixAndAPlayerLevelOffersTheNextStep) {
  StartGame();
  TableSvr& tables = game->tableSvr;
  EXPECT_EQ(tables.GetMaxTableId(), 9);
  for (int id = 1; id <= 9; ++id) {
    EXPECT_EQ(tables.GetTableLevel(id), 1);
  }
  std::vector<int> raised;
  TableEventHolder::ON_TABLE_UPGRADE.Add(&raised, [&](int id) { raised.push_back(id); });
  // From level 1 to 6 there are five steps. The sixth call changes nothing and raises no event,
  // which is why five are counted below.
  for (int i = 0; i < 6; ++i) {
    tables.UpgradeTable(4);
  }
  EXPECT_EQ(tables.GetTableLevel(4), 6);
  EXPECT_EQ(raised.size(), 5u);
  EXPECT_FLOAT_EQ(tables.GetGain(4), 6.5f);
  for (int unknown : {0, 10, -1}) {  // tables the room does not have
    EXPECT_EQ(tables.GetGain(unknown), 0.0f) << unknown;
  }

  // Level 2 is the unlock level of table 1's second step.
  EXPECT_EQ(tables.CheckFirstCanUnlock(), (std::pair<float, float>{0.0f, 0.0f}));
  // Brings the player to level 2.
  game->userSvr.IncreaseExp(100);
  EXPECT_TRUE(tables.GetNeedScroll());
  // Despite its name this clears the flag that the level-up raised.
  tables.SetNeedScroll();
  EXPECT_FALSE(tables.GetNeedScroll());
  // The pair is the table and the level on offer, table 1 and level 2; before the level-up, two
  // zeros meant there was nothing to offer.
  EXPECT_EQ(tables.CheckFirstCanUnlock(), (std::pair<float, float>{1.0f, 2.0f}));
  TableEventHolder::ON_TABLE_UPGRADE.RemoveOwner(&raised);
  QuitAndRestart();
  EXPECT_EQ(game->tableSvr.GetTableLevel(4), 6);
}

TEST_F(DiningSvrTest, GuestsComeBackUnlessTheyWereWalkingAndEveryFlowChangeIsSaved) {
  StartGame();
  GuestSvr& guests = game->guestSvr;
  // Each returned reference is used just until the next guest is created. After that the guests
  // are reached through the list, since adding to it may move them.
  GuestData& seated = guests.CreatNewGuest(2000);
  guests.UpdateGuestFlow(seated, GuestFlowEnum::GUEST_ORDER_SUCCESS);
  GuestData& leaving = guests.CreatNewGuest(2001);
  guests.UpdateGuestFlow(leaving, GuestFlowEnum::GUEST_WAIT_DISH);
  guests.UpdateGuestAni(guests.GetGuestTotalData().guestDataList[1], GuestAniEnum::ANGRY);
  EXPECT_EQ(guests.GetAngryGuestCnt(), 1);
  // Clears the earlier marks, so that the one checked below can come from the flow change alone.
  game->mainSvr.FlushMarked();

  // A flow change alone must reach the store, or a restart would serve or bill the guest again.
  guests.UpdateGuestFlow(guests.GetGuestTotalData().guestDataList[0], GuestFlowEnum::GUEST_ORDER_SETTLE_END);
  EXPECT_TRUE(guests.GetIsNeedToSaveData());
  guests.UpdateGuestFlow(guests.GetGuestTotalData().guestDataList[1], GuestFlowEnum::GUEST_LEAVE);
  SpecialGuestData& special = guests.CreatSpecialGuest();
  EXPECT_EQ(special.coinSet, 10000);
  game->mainSvr.FlushMarked();
  guests.UpdateSpecialGuestFlow(SpecialGuestFlow::APPOINT_SURE);
  EXPECT_TRUE(guests.GetIsNeedToSaveData());

  QuitAndRestart();
  const auto& list = game->guestSvr.GetGuestTotalData().guestDataList;
  // The guest set to GUEST_LEAVE was on the way out and is not brought back; the settled one
  // returns with its last flow.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].guestFlowEnum, GuestFlowEnum::GUEST_ORDER_SETTLE_END);
  ASSERT_NE(game->guestSvr.GetCurSpecialGuestData(), nullptr);
  EXPECT_EQ(game->guestSvr.GetCurSpecialGuestData()->guestFlow, SpecialGuestFlow::APPOINT_SURE);
  game->mainSvr.FlushMarked();
  game->guestSvr.RemoveSpecialGuest();
  EXPECT_TRUE(game->guestSvr.GetIsNeedToSaveData());
  // Removes each guest while the list is being walked, so the iteration has to cope with the
  // current entry disappearing.
  game->guestSvr.IterateGuestList([&](GuestData& guest) { game->guestSvr.RemoveGuest(&guest); });
  EXPECT_TRUE(game->guestSvr.GetGuestTotalData().guestDataList.empty());
}

// A day has four quarters of six hours. 07:00 and 09:00 share the one from 6 to 12, so the second
// is refused, and 14:00 falls into the next. At 20:00 the quarter is new again, but two
// appointments have been made.
TEST_F(DiningSvrTest, TwoAppointmentsADayInDifferentQuartersAndADayChangeClearsThem) {
  StartGame();
  GuestSvr& guests = game->guestSvr;
  const std::int64_t morning = SERVICE_NOON_MS - 5 * HOUR;  // 07:00 local
  nowMs = morning;
  EXPECT_TRUE(guests.CheckCanCreatSpecialGuest());
  // This call is what records the appointment; the check before it uses nothing up.
  guests.AppointGetSure();
  nowMs = morning + 2 * HOUR;  // 09:00, the same quarter of the day
  EXPECT_FALSE(guests.CheckCanCreatSpecialGuest());
  nowMs = morning + 7 * HOUR;  // 14:00
  EXPECT_TRUE(guests.CheckCanCreatSpecialGuest());
  guests.AppointGetSure();
  nowMs = morning + 13 * HOUR;  // 20:00: two are enough
  EXPECT_FALSE(guests.CheckCanCreatSpecialGuest());

  // Bounds are used because the number of hours can vary: 4 to 6 at 12:59, but exactly 4 from
  // 13:00 on. At 18:00 and at 04:00 it is 12.
  struct Case {
    std::int64_t at;
    int low;
    int high;
  };
  for (const Case& c : {Case{SERVICE_NOON_MS + 59 * MINUTE, 4, 6}, Case{SERVICE_NOON_MS + HOUR, 4, 4},
                        Case{SERVICE_NOON_MS + 6 * HOUR, 12, 12}, Case{SERVICE_NOON_MS - 8 * HOUR, 12, 12}}) {
    nowMs = c.at;
    const int hours = guests.GetSpecialGuestHourSet();
    EXPECT_GE(hours, c.low) << c.at;
    EXPECT_LE(hours, c.high) << c.at;
  }

  nowMs = morning + 17 * HOUR;  // past midnight, while playing
  // 07:00 plus 17 hours is midnight, and this tick is what lets the running game notice the new
  // day and clear the list.
  TickSeconds(1);
  EXPECT_TRUE(guests.GetGuestTotalData().specialGuestCreatHour.empty());
  EXPECT_TRUE(guests.CheckCanCreatSpecialGuest());
}

TEST_F(DiningSvrTest, DrinksAreKeptInIdOrderAndNeverGoBelowZero) {
  StartGame();
  std::vector<std::pair<int, int>> changes;
  DrinkMachineEvent::ON_DRINK_INVENTORY_CHANGE.Add(&changes, [&](int id, int num) { changes.emplace_back(id, num); });
  // Drink 9 is never added, yet it appears in the stored list below: asking for it or failing to
  // reduce it leaves an entry of 0.
  EXPECT_EQ(game->drinkSvr.GetInventoryCnt(9), 0);
  EXPECT_FALSE(game->drinkSvr.ReduceInventory(9, 1));
  game->drinkSvr.IncreaseInventory(3, 50);
  EXPECT_TRUE(game->drinkSvr.ReduceInventory(3, 20));
  // The event carries the amount moved, not the stock left, and has no sign: 20 taken out is
  // reported as 20. The refused reduction of drink 9 reports nothing.
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{3, 50}, {3, 20}}));
  DemandData line;
  line.type = ItemTypeEnum::DRINK;
  line.id = 13;
  line.cnt = 4;
  // A demand line of type DRINK ends up in the drink inventory under its id.
  game->itemSvr.IncreaseItem(line);
  DrinkMachineEvent::ON_DRINK_INVENTORY_CHANGE.RemoveOwner(&changes);
  QuitAndRestart();
  const auto& list = game->drinkSvr.GetDrinkInventoryDataList();
  // The order is 3, 9, 13, although 9 was touched first.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].drinkId, 3);
  EXPECT_EQ(list[0].num, 30);
  EXPECT_EQ(list[1].drinkId, 9);
  EXPECT_EQ(list[2].num, 4);
}

// A save without a version is converted at the start. The stored table levels are replaced: at
// player level 5, table 1 gets 5 instead of 6, table 5 gets 1 and table 6 gets 0, while table 7,
// beyond the open room, is set to 1. Side room 2 ends up open although it was stored as closed.
TEST_F(DiningSvrTest, AnOlderSaveGetsTableLevelsForItsRoomsAndOpenSideRooms) {
  LocalStorageUtil::SaveStr("Service/user.json", R"({"level": 5, "coin": 100})");  // no data version: 0
  LocalStorageUtil::SaveStr("Service/store_scene.json",
                            R"({"storeSceneId": 1, "subSceneLockState": {"0": true, "2": false}})");
  LocalStorageUtil::SaveStr("Service/table.json", R"({"1": 6, "2": 6})");
  StartGame();
  EXPECT_EQ(game->userSvr.GetDataVersion(), 2);
  // With only the left room open, tables 1 to 6 get the highest level the player's level allows.
  EXPECT_EQ(game->tableSvr.GetTableLevel(1), 5);
  EXPECT_EQ(game->tableSvr.GetTableLevel(5), 1);
  EXPECT_EQ(game->tableSvr.GetTableLevel(6), 0);
  EXPECT_EQ(game->tableSvr.GetTableLevel(7), 1);
  EXPECT_TRUE(game->storeSceneSvr.GetSubSceneUnLockState(0));
  EXPECT_TRUE(game->storeSceneSvr.GetSubSceneUnLockState(2));
  // Another start must leave the converted state as it is.
  QuitAndRestart();
  EXPECT_EQ(game->tableSvr.GetTableLevel(1), 5);
  EXPECT_TRUE(game->storeSceneSvr.GetSubSceneUnLockState(2));
}

TEST_F(DiningSvrTest, TheBankRemembersTheLastRewardedWatchOfEachOffer) {
  StartGame();
  EXPECT_EQ(game->bankSvr.GetLastWatchTimeById(1), 0);
  game->bankSvr.SaveBankDataById(1, nowMs);
  // A second save for the same offer replaces the first, so the list still has one entry at the
  // end.
  game->bankSvr.SaveBankDataById(1, nowMs + 24 * HOUR);
  // The times must reach the store before the game is destroyed, as the next one reads them from
  // there.
  game->mainSvr.FlushMarked();
  // Destroys the old game before the new one is built; the assignment alone would build the new
  // one first.
  game.reset();
  game = std::make_unique<ServicesGame>();  // not started: the look-up loads the document itself
  EXPECT_EQ(game->bankSvr.GetLastWatchTimeById(1), nowMs + 24 * HOUR);
  game->Start();
  // The document was already loaded by the look-up, and the start must not add its entries a
  // second time.
  ASSERT_EQ(game->bankSvr.GetBankDataList().size(), 1u);
  EXPECT_EQ(game->bankSvr.GetLastWatchTimeById(1), nowMs + 24 * HOUR);
  EXPECT_EQ(game->bankConfigMgr.GetBankDiamondConfigList().at(0).coin, 5);
}

// A full-screen advertisement needs a level above 2, an id that is not switched off, and enough
// time since login, since the last full-screen one and since the last rewarded one. The test lifts
// one obstacle at a time, and each time limit must be exceeded, not just reached.
TEST_F(DiningSvrTest, FullScreenAdvertisementsWaitForEveryProtection) {
  WriteTable("config/game_ad_setting",
             R"({"showFullScreenAd": true, "fullScreenAdIdShowCtrl": {"off": false, "on": true},
    "fullScreenAdShowIntervalMillisecond": 60000, "fullScreenAdNewUserLevel": 2,
    "protectMillisecondAfterShowRewardAd": 30000, "protectMillisecondAfterLoginForUserNotShowRewardAd": 10000,
    "protectMillisecondAfterLoginForUserHasShowRewardAd": 20000, "effectMillisecondToDetectUserHasShowRewardAd": 5000,
    "freeLevelUpIntervalNumRangeLow": 30, "rewardAdIdShowIconCtrl": {"plain": false},
    "showBannerAd": true, "bannerAdIdShowCtrl": {"banner_ad": true, "hidden": false}})");
  StartGame();
  AdSettingSvr& ads = game->adSettingSvr;
  EXPECT_FALSE(ads.ShouldShowFullScreenAd("any"));  // level 1
  game->userSvr.IncreaseExp(100);
  EXPECT_FALSE(ads.ShouldShowFullScreenAd("any"));  // level 2 is still a new player
  game->userSvr.IncreaseExp(100);
  TickSeconds(10);  // online exactly the protection: not yet
  EXPECT_FALSE(ads.ShouldShowFullScreenAd("any"));
  // The clock and the tick both move by one millisecond, which takes the time online just past the
  // 10000 of the login protection.
  nowMs += 1;
  ServiceTicks::CountDownTick(1);
  EXPECT_TRUE(ads.ShouldShowFullScreenAd("any"));
  EXPECT_TRUE(ads.ShouldShowFullScreenAd("on"));
  EXPECT_FALSE(ads.ShouldShowFullScreenAd("off"));

  ads.ShowFullScreenAd();
  // Exactly the interval of 60000 is still too early; one millisecond more is enough.
  nowMs += 60000;
  EXPECT_FALSE(ads.ShouldShowFullScreenAd("any"));
  nowMs += 1;
  EXPECT_TRUE(ads.ShouldShowFullScreenAd("any"));

  ads.ShowRewardAd();
  nowMs += 5000;
  EXPECT_TRUE(ads.CheckUserHasShowRewardAdRecently());  // the boundary counts as recent
  // A recent rewarded advertisement selects the longer login protection of 20000; one millisecond
  // later it is no longer recent and 10000 applies.
  EXPECT_EQ(ads.GetProtectMillisecondAfterLogin(), 20000);
  nowMs += 1;
  EXPECT_EQ(ads.GetProtectMillisecondAfterLogin(), 10000);
  EXPECT_FALSE(ads.ShouldShowFullScreenAd("any"));  // 30 s after a rewarded one
  // 5001 and 25000 make 30001 ms since the rewarded advertisement, just over its protection of
  // 30000.
  nowMs += 25000;
  EXPECT_TRUE(ads.ShouldShowFullScreenAd("any"));

  // An id missing from its table is treated differently by kind: a banner stays hidden, while a
  // reward icon is shown, as a full-screen advertisement was for "any" above.
  EXPECT_TRUE(ads.ShouldShowBannerAdByAdId("banner_ad"));
  EXPECT_FALSE(ads.ShouldShowBannerAdByAdId("hidden"));
  EXPECT_FALSE(ads.ShouldShowBannerAdByAdId("unlisted"));
  EXPECT_FALSE(ads.ShouldShowRewardAdIconByAdId("plain"));
  EXPECT_TRUE(ads.ShouldShowRewardAdIconByAdId("unlisted"));
  // The low bound comes from the table written above; the high one is not in it and keeps its
  // default of 70.
  EXPECT_EQ(BuildDishFreeLevelUpConfig::INTERVAL_NUM_RANGE_LOW(), 30);
  EXPECT_EQ(BuildDishFreeLevelUpConfig::INTERVAL_NUM_RANGE_HIGH(), 70);

  QuitAndRestart();
  // The rewarded advertisement was shown 30001 ms ago, and that time must survive the restart.
  EXPECT_EQ(game->commonSvr.GetLastShowRewardAdMillisecond(), nowMs - 30001);
}

}  // namespace
}  // namespace lk::test
