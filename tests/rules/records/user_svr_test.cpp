/*
 * Checks the player's record: experience and levels, coin and diamond balances, language, and the
 * repair of stored values. Tests either store a document and start the game on it or change the
 * running service, then compare the resulting values with the events raised. Calls made to other
 * services go through SvrLinks, where some tests put functions of their own. UserEvents keeps the
 * order of the events and listens for as long as it lives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/events/refresh_event_holder.h"
#include "foundation/localization/language_enum.h"
#include "rules/events/user_event_holder.h"
#include "tests/rules/records/records_env.h"

namespace lk::test {
namespace {

// Records the player events in the order they are raised.
struct UserEvents {
  UserEvents() {
    UserEventHolder::ON_COIN_CHANGE.Add(this, [this](int coin) { lines.push_back("coin " + std::to_string(coin)); });
    // The coin event carries the new balance, but the diamond event carries the amount asked for:
    // spending 9 gives -9, and adding 10 gives 10 even where the cap lets in less.
    UserEventHolder::ON_DIAMOND_CHANGE.Add(this, [this](int diamond, bool anim) {
      lines.push_back("diamond " + std::to_string(diamond) + (anim ? " anim" : ""));
    });
    UserEventHolder::ON_LEVEL_CHANGE.Add(this,
                                         [this](int level) { lines.push_back("level " + std::to_string(level)); });
    UserEventHolder::ON_EXP_CHANGE.Add(this, [this](int exp) { lines.push_back("exp " + std::to_string(exp)); });
  }
  // The event holders outlive this object and their listeners hold its address, so they have to be
  // removed before it goes.
  ~UserEvents() {
    UserEventHolder::ON_COIN_CHANGE.RemoveOwner(this);
    UserEventHolder::ON_DIAMOND_CHANGE.RemoveOwner(this);
    UserEventHolder::ON_LEVEL_CHANGE.RemoveOwner(this);
    UserEventHolder::ON_EXP_CHANGE.RemoveOwner(this);
  }
  std::vector<std::string> lines;
};

class UserSvrTest : public RecordsEnv {};

TEST_F(UserSvrTest, ExperienceForTwoLevelsPaysBothRewardsAndKeepsTheRemainder) {
  StartGame();
  std::vector<std::string> steps;
  SvrLinks& links = SvrLinks::Get();
  links.dishLevelUp = [&](int level) { steps.push_back("dish " + std::to_string(level)); };
  links.shopLevelUp = [&](int level) { steps.push_back("shop " + std::to_string(level)); };
  links.tableLevelUp = [&](int level) { steps.push_back("table " + std::to_string(level)); };
  links.saveLevelToServer = [&](int level) { steps.push_back("server " + std::to_string(level)); };
  links.backupAllDataToServer = [&] { steps.push_back("backup"); };
  UserEvents events;
  // The address of steps serves as the owner, which lets this listener be removed by itself below,
  // before steps goes out of scope.
  UserEventHolder::ON_LEVEL_CHANGE.Add(&steps, [&](int level) { steps.push_back("event " + std::to_string(level)); });

  game->userSvr.IncreaseExp(350);  // 100 to leave level 1, 200 to leave level 2, 50 left

  // 350 - 100 = 250 reaches level 2 and 250 - 200 = 50 reaches level 3, where 300 would be needed.
  // Each level pays its reward before its level event, while the experience event comes once, with
  // the remainder.
  EXPECT_EQ(game->userSvr.GetLevel(), 3);
  EXPECT_EQ(game->userSvr.GetExp(), 50);
  EXPECT_EQ(game->userSvr.GetCoin(), 2000 + 20 + 30);
  EXPECT_EQ(game->userSvr.GetDiamond(), 2 + 3);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"coin 2020", "diamond 2", "level 2", "coin 2050", "diamond 3",
                                                    "level 3", "exp 50"}));
  // Each level is finished completely, from the dish step to the backup, before the next begins.
  // The other services hear of the level before the event's listeners do.
  EXPECT_EQ(steps, (std::vector<std::string>{"dish 2", "shop 2", "table 2", "server 2", "event 2", "backup", "dish 3",
                                             "shop 3", "table 3", "server 3", "event 3", "backup"}));
  EXPECT_FLOAT_EQ(game->userSvr.GetExpPercent(), 50.0f / 300.0f);
  UserEventHolder::ON_LEVEL_CHANGE.RemoveOwner(&steps);
  // The pause event writes the marked record, so the restart reads the new level from the store.
  RefreshEventHolder::ON_GAME_PAUSE.Raise();
  Restart();
  EXPECT_EQ(game->userSvr.GetLevel(), 3);
  EXPECT_EQ(game->userSvr.GetExp(), 50);
}

TEST_F(UserSvrTest, TheHighestLevelHoldsItsExperienceFull) {
  StartGame();
  // The sum is exactly what it takes to leave levels 1 to 4, so level 5 begins with no experience.
  game->userSvr.IncreaseExp(100 + 200 + 300 + 400);
  ASSERT_EQ(game->userSvr.GetLevel(), 5);
  UserEvents events;
  LogCapture log;
  game->userSvr.IncreaseExp(900);
  EXPECT_EQ(game->userSvr.GetExp(), 500);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"exp 500"}));
  // The warning gives the experience before it was cut to the 500 of the last row.
  EXPECT_TRUE(log.Has(LogLevel::WARNING, "reach max level, lv:5, exp900"));
}

TEST_F(UserSvrTest, StoredLevelsOutsideTheTableAreMadeUsable) {
  struct Case {
    const char* stored;
    int level;
    int expAfterGain;
  };
  // The rows below the table start at level 1. For level 9 the last row's limit applies: 490 + 10
  // gives 500 and no new level.
  const Case cases[] = {
      {R"({"level": 0, "exp": 0, "dataVersion": 2})", 1, 10},
      {R"({"level": -7, "exp": 0, "dataVersion": 2})", 1, 10},
      // Above the table: the level stays, reads the last row and counts as the highest.
      {R"({"level": 9, "exp": 0, "dataVersion": 2})", 9, 10},
      {R"({"level": 9, "exp": 490, "dataVersion": 2})", 9, 500},
  };
  for (const Case& c : cases) {
    LocalStorageUtil::SaveStr("Service/user.json", c.stored);
    game.reset();
    StartGame();
    EXPECT_EQ(game->userSvr.GetLevel(), c.level) << c.stored;
    game->userSvr.IncreaseExp(10);
    EXPECT_EQ(game->userSvr.GetLevel(), c.level) << c.stored;
    EXPECT_EQ(game->userSvr.GetExp(), c.expAfterGain) << c.stored;
  }
  UserData imported;
  imported.level = 0;
  // An imported record gets the same repair as a loaded one, and it is marked as well, because it
  // is not in the store yet.
  game->userSvr.Recovery(imported);
  EXPECT_EQ(game->userSvr.GetLevel(), 1);
  EXPECT_TRUE(game->userSvr.GetIsNeedToSaveData());
}

TEST_F(UserSvrTest, BalancesAreSummedIn64BitsAndHeldWithinTheirCaps) {
  LocalStorageUtil::SaveStr("Service/user.json",
                            R"({"coin": 999999000, "diamond": 999999995, "exp": 2147483000, "dataVersion": 2})");
  StartGame();
  UserEvents events;
  game->userSvr.IncreaseCoin(5000);
  EXPECT_EQ(game->userSvr.GetCoin(), 999999999);
  // In 32 bits this sum would wrap to a negative balance. The coin event is raised although the
  // balance was already at its cap.
  game->userSvr.IncreaseCoin(2147483647);
  EXPECT_EQ(game->userSvr.GetCoin(), 999999999);
  game->userSvr.IncreaseDiamond(10, true);
  EXPECT_EQ(game->userSvr.GetDiamond(), 999999999);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"coin 999999999", "coin 999999999", "diamond 10 anim"}));

  // One more than the balance is refused without taking anything; the full balance on the next
  // line is allowed.
  EXPECT_FALSE(game->userSvr.ReduceCoin(1000000000));
  EXPECT_TRUE(game->userSvr.ReduceCoin(999999999));
  EXPECT_EQ(game->userSvr.GetCoin(), 0);
  EXPECT_FALSE(game->userSvr.ReduceDiamond(1000000000));
  EXPECT_TRUE(game->userSvr.ReduceDiamond(9));
  EXPECT_EQ(events.lines.back(), "diamond -9");

  // Three times 900000000 is 2700000000, above the largest 32-bit int of 2147483647, so the
  // product needs 64 bits before it is capped.
  SvrLinks::Get().offlineEarningCoin = [] { return 900000000; };
  game->userSvr.TakeOfflineEarning(3);
  EXPECT_EQ(game->userSvr.GetCoin(), 999999999);
  // Get gives access to the live record, so these assignments change the service's own data
  // without an event.
  game->userSvr.Get().exp = 2147483000;
  game->userSvr.Get().level = 5;
  game->userSvr.IncreaseExp(2147483647);
  EXPECT_EQ(game->userSvr.GetExp(), 500);  // the highest level; the sum never wrapped below
}

TEST_F(UserSvrTest, ASpendAboveTheBalanceChangesAndRaisesNothing) {
  StartGame();
  UserEvents events;
  EXPECT_FALSE(game->userSvr.ReduceCoin(2001));
  EXPECT_FALSE(game->userSvr.ReduceDiamond(1));
  EXPECT_TRUE(events.lines.empty());
  // A refused spend leaves no mark either, so no needless write follows.
  EXPECT_FALSE(game->userSvr.GetIsNeedToSaveData());
  EXPECT_TRUE(game->userSvr.ReduceCoin(2000));
  EXPECT_EQ(events.lines, (std::vector<std::string>{"coin 0"}));
}

TEST_F(UserSvrTest, LoadingFillsTheGameIdAndLanguageWithoutMarking) {
  // Set before the start, because loading asks for the id when the record has none.
  SvrLinks::Get().deviceGameId = [] { return std::string("device-42"); };
  StartGame();
  EXPECT_EQ(game->userSvr.Get().gameId, "device-42");
  EXPECT_NE(static_cast<int>(game->userSvr.Get().languageEnum), -1);
  // Values filled in by loading do not count as a change, so they reach the store with the next
  // real one.
  EXPECT_FALSE(game->userSvr.GetIsNeedToSaveData());
}

TEST_F(UserSvrTest, ALanguageTheGameDoesNotOfferReadsBackAsTraditionalChinese) {
  LocalStorageUtil::SaveStr("Service/user.json", R"({"languageEnum": 2, "dataVersion": 2})");
  StartGame();
  // The capture begins after the start because the getter itself makes the correction, logs it and
  // marks the record.
  LogCapture log;
  EXPECT_EQ(game->userSvr.GetLanguageEnum(), LanguageEnum::CHINESE_TRADITIONAL);
  EXPECT_TRUE(log.Has(LogLevel::WARNING, "fix language: 2 -> 1"));
  EXPECT_TRUE(game->userSvr.GetIsNeedToSaveData());
  // Clears the getter's mark, so that the next check can only be met by UpdateLanguage.
  game->userSvr.ResetSaveMark();
  game->userSvr.UpdateLanguage(LanguageEnum::CHINESE_SIMPLIFIED);
  EXPECT_TRUE(game->userSvr.GetIsNeedToSaveData());
}

TEST_F(UserSvrTest, TheStoredRecordIsReadWithoutTheService) {
  // Without a stored document the result is empty rather than a default record, so a caller can
  // tell the two apart.
  EXPECT_FALSE(UserSvr::GetUserDataFromLocalStorage().has_value());
  LocalStorageUtil::SaveStr("Service/user.json", R"({"gameId": "g-1", "level": 6, "exp": 12})");
  const std::optional<UserData> stored = UserSvr::GetUserDataFromLocalStorage();
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->gameId, "g-1");
  // No game was started, so the values come straight from the text.
  EXPECT_EQ(stored->level, 6);
  EXPECT_EQ(stored->dataVersion, 0);  // an old document without the field
}

}  // namespace
}  // namespace lk::test
