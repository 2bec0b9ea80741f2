/*
 * Checks how the play-time service tells a first play from a return, counts time online and
 * offline, and announces a new day or hour. The tests move the clock by setting nowMs and pass
 * elapsed time to OnEachRefresh separately, so a test has to advance both when it wants them to
 * agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/events/refresh_event_holder.h"
#include "rules/events/time_filter_event.h"
#include "tests/rules/records/records_env.h"

namespace lk::test {
namespace {

class TimeFilterSvrTest : public RecordsEnv {
 protected:
  void SetUp() override {
    // The calendar listeners are added before a test starts the game, so changes announced during
    // the start are recorded too.
    RecordsEnv::SetUp();
    TimeFilterEvent::ON_DAY_CHANGE.Add(this, [this] { calendar.push_back("day"); });
    TimeFilterEvent::ON_HOUR_CHANGE.Add(this, [this](int hour) { calendar.push_back("hour " + std::to_string(hour)); });
  }
  // The pause event makes the service stamp the logout time and the main service flush the marked
  // documents.
  void Quit() { RefreshEventHolder::ON_GAME_PAUSE.Raise(); }
  TimeFilterSvr& Svr() { return game->timeFilterSvr; }

  std::vector<std::string> calendar;
};

// 23:59:30 local time on the day of NOON_MS.
constexpr std::int64_t BEFORE_MIDNIGHT_MS = NOON_MS + 12 * HOUR_MS - 30000;

TEST_F(TimeFilterSvrTest, AFirstStartIsAFirstPlayOfANewPlayer) {
  StartGame();
  EXPECT_TRUE(Svr().IsFirstTimePlay());
  EXPECT_EQ(Svr().GetOfflineTime(), 0);
  EXPECT_TRUE(Svr().IsNewUser());
  EXPECT_FALSE(Svr().DayHadChange());
  nowMs += 24 * HOUR_MS;
  EXPECT_FALSE(Svr().IsNewUser());
}

TEST_F(TimeFilterSvrTest, ReturningAfterMidnightStartsTodaysPlayTimeAfresh) {
  nowMs = BEFORE_MIDNIGHT_MS - 60000;
  StartGame();
  Svr().OnEachRefresh(60000);
  nowMs = BEFORE_MIDNIGHT_MS;
  Quit();
  nowMs += 60000;  // 00:00:30 the next day
  // Drops what the first start may have announced, so that just the restart's events are compared.
  calendar.clear();
  Restart();
  EXPECT_EQ(calendar, (std::vector<std::string>{"day"}));
  EXPECT_TRUE(Svr().DayHadChange());
  EXPECT_EQ(Svr().GetTodayOnlineTime(), 0);
  EXPECT_EQ(Svr().GetTotalOnlineTime(), 60000);
  EXPECT_EQ(Svr().GetOfflineTime(), 60000);
  EXPECT_FALSE(Svr().IsFirstTimePlay());
}

TEST_F(TimeFilterSvrTest, AVisitOverMidnightAnnouncesTheDayOnceAndHourZero) {
  nowMs = BEFORE_MIDNIGHT_MS;
  StartGame();
  Svr().OnEachRefresh(1000);
  EXPECT_TRUE(calendar.empty());
  nowMs += 60000;
  // This tick finds the date changed and already counts towards the new day: 1000 + 1000 = 2000
  // for today, against 3000 for the visit.
  Svr().OnEachRefresh(1000);
  nowMs += 1000;
  Svr().OnEachRefresh(1000);
  EXPECT_EQ(calendar, (std::vector<std::string>{"day", "hour 0"}));
  EXPECT_EQ(Svr().GetTodayOnlineTime(), 2000);
  EXPECT_EQ(Svr().GetCurOnlineTime(), 3000);
}

TEST_F(TimeFilterSvrTest, AResumeAddsTheTimeAwayToEveryDuration) {
  StartGame();
  Svr().OnEachRefresh(1000);
  nowMs += 300000;
  Svr().OnEachRefresh(300000);
  EXPECT_EQ(Svr().GetCurOnlineTime(), 301000);
  EXPECT_EQ(Svr().GetTodayOnlineTime(), 301000);
  EXPECT_EQ(Svr().GetTotalOnlineTime(), 301000);
  // The logout time follows the clock on a refresh, without waiting for a pause event.
  EXPECT_EQ(Svr().GetTimeFilterData().curLogoutTime, nowMs);
  EXPECT_TRUE(Svr().GetIsNeedToSaveData());
}

TEST_F(TimeFilterSvrTest, TheRebuildFromAnEarlierVersionIsNoFirstPlay) {
  StartGame();
  Svr().Recovery(NOON_MS - 100 * 24 * HOUR_MS, 7200000);
  EXPECT_FALSE(Svr().IsFirstTimePlay());
  // An offline time of 10 is expected wherever the real time away is unknown; 0 belongs to a first
  // play.
  EXPECT_EQ(Svr().GetOfflineTime(), 10);
  EXPECT_EQ(Svr().GetTotalOnlineTime(), 7200000);
  EXPECT_EQ(Svr().GetTodayOnlineTime(), 0);
  EXPECT_TRUE(Svr().GetIsNeedToSaveData());
}

TEST_F(TimeFilterSvrTest, ALostPlayTimeRecordOfAGameInProgressIsNoFirstPlay) {
  struct Case {
    const char* user;
    const char* timeFilter;  // null: none stored
    bool firstPlay;
  };
  // Without a usable play-time record the player's record decides: a level above 1 or some
  // experience means a game in progress, level 1 with no experience a first play.
  const Case cases[] = {
      {R"({"level": 3, "dataVersion": 2})", nullptr, false},
      {R"({"level": 1, "exp": 40, "dataVersion": 2})", "not json at all", false},
      {R"({"level": 1, "exp": 0, "dataVersion": 2})", nullptr, true},
      {nullptr, nullptr, true},
  };
  for (const Case& c : cases) {
    game.reset();
    LocalStorageUtil::RemovePrefix("Service");
    if (c.user != nullptr) {
      LocalStorageUtil::SaveStr("Service/user.json", c.user);
    }
    if (c.timeFilter != nullptr) {
      LocalStorageUtil::SaveStr("Service/time_filter.json", c.timeFilter);
    }
    StartGame();
    EXPECT_EQ(Svr().IsFirstTimePlay(), c.firstPlay) << (c.user ? c.user : "no player");
    EXPECT_EQ(Svr().GetOfflineTime(), c.firstPlay ? 0 : 10) << (c.user ? c.user : "no player");
  }
}

TEST_F(TimeFilterSvrTest, AClockSetBackBeforeTheLastLogoutIsNoFirstPlay) {
  StartGame();
  Svr().OnEachRefresh(60000);
  nowMs += 3600000;
  Quit();
  // The restart falls one hour before the stored logout, so a plain difference would be negative.
  // The total stays at the 60000 ms that were refreshed.
  nowMs -= 2 * 3600000;
  Restart();
  EXPECT_FALSE(Svr().IsFirstTimePlay());
  EXPECT_EQ(Svr().GetOfflineTime(), 10);
  EXPECT_EQ(Svr().GetTotalOnlineTime(), 60000);
}

}  // namespace
}  // namespace lk::test
