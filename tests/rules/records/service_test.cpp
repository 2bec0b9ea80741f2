#include <gtest/gtest.h>
#include <sqlite3.h>

#include "foundation/clock/refresh_mgr.h"
#include "foundation/events/refresh_event_holder.h"
#include "rules/records/service/svr_save_path_config.h"
#include "tests/rules/records/records_env.h"

namespace lk::test {
namespace {

class ServiceTest : public RecordsEnv {};

// A service of the test's own whose document the store refuses, as it refuses a failed write.
class RefusedSvr : public AbstractSvr {
 public:
  RefusedSvr() : AbstractSvr(SvrKind::BANK) {}
  bool CollectDocuments(DocumentBatch& batch) override {
    // Marked documents are written as one batch, so this one refused key makes the write fail for
    // the other services in it too.
    batch.emplace_back("../outside.json", "{}");
    return true;
  }
};

TEST_F(ServiceTest, AnEmptyStoreStartsANewPlayer) {
  StartGame();
  const UserData& user = game->userSvr.Get();
  EXPECT_EQ(user.level, 1);
  EXPECT_EQ(user.coin, 2000);
  EXPECT_EQ(user.diamond, 0);
  EXPECT_EQ(user.dataVersion, 2);
  EXPECT_TRUE(game->mainSvr.hasInit);
  // The main service first, then the services in their start order.
  const std::vector<AbstractSvr*> expected = {&game->mainSvr, &game->commonSvr, &game->timeFilterSvr, &game->userSvr};
  EXPECT_EQ(game->mainSvr.SvrList(), expected);
  // Filling in defaults marks nothing.
  EXPECT_FALSE(game->userSvr.GetIsNeedToSaveData());
}

TEST_F(ServiceTest, CoinsSpentJustBeforeQuittingAreThereAtTheNextStart) {
  StartGame();
  // Nothing here flushes directly: the quit call on the clock has to lead to the write, with 2000
  // - 500 = 1500 in the store before the restart.
  RefreshMgr clock;
  ASSERT_TRUE(game->userSvr.ReduceCoin(500));
  clock.OnApplicationQuit();
  Restart();
  EXPECT_EQ(game->userSvr.GetCoin(), 1500);
}

TEST_F(ServiceTest, AfterADataResetQuittingWritesNothingBack) {
  StartGame();
  RefreshMgr clock;
  game->userSvr.ReduceCoin(500);
  clock.OnApplicationQuit();
  game->userSvr.IncreaseDiamond(30, false);
  // Saving goes off before the reset. The diamonds have marked the player again, and with saving
  // on, the second quit would write the record back after the reset had removed it.
  game->mainSvr.DisableSaveData();
  game->mainSvr.Reset();
  clock.OnApplicationQuit();
  for (const std::string_view key : SvrSavePathConfig::GetAllPath()) {
    EXPECT_EQ(Stored(std::string(key)), "<none>") << key;
  }
  Restart();
  EXPECT_EQ(game->userSvr.GetCoin(), 2000);
  EXPECT_EQ(game->userSvr.GetDiamond(), 0);
}

TEST_F(ServiceTest, ThePauseFlushWritesEveryMarkedServiceOnceAndClearsTheMarks) {
  StartGame();
  game->userSvr.IncreaseCoin(1);
  game->commonSvr.SetHasPraise();
  RefreshEventHolder::ON_GAME_PAUSE.Raise();
  EXPECT_FALSE(game->userSvr.GetIsNeedToSaveData());
  EXPECT_FALSE(game->commonSvr.GetIsNeedToSaveData());
  EXPECT_NE(Stored("Service/user.json").find("\"coin\":2001"), std::string::npos);
  EXPECT_NE(Stored("Service/svr_layer_common.json").find("\"hasPraise\":true"), std::string::npos);
  // The pause stamp of the play time is the service's own and was not marked, so it is not written.
  EXPECT_EQ(Stored("Service/time_filter.json"), "<none>");
}

TEST_F(ServiceTest, NothingIsFlushedBeforeTheStartHasFinished) {
  RecordsGame early;
  early.userSvr.IncreaseCoin(5);
  RefreshEventHolder::ON_GAME_PAUSE.Raise();
  // The handler is also called directly, so the test does not pass merely because nothing listens
  // to the event before the start.
  early.mainSvr.OnGamePause();
  EXPECT_EQ(Stored("Service/user.json"), "<none>");
}

TEST_F(ServiceTest, AFailedWriteKeepsTheMarksForTheNextTurn) {
  StartGame();
  RefusedSvr refused;
  refused.Init();
  refused.MarkSave();
  game->userSvr.IncreaseCoin(3);
  EXPECT_FALSE(game->mainSvr.FlushMarked());
  EXPECT_TRUE(refused.GetIsNeedToSaveData());
  EXPECT_TRUE(game->userSvr.GetIsNeedToSaveData());
  EXPECT_EQ(Stored("Service/user.json"), "<none>");  // all or nothing
  // Saved on its own, the refused service fails again and stays marked. The player saved on its
  // own succeeds, since its write no longer includes the refused key: 2000 + 3 = 2003.
  refused.Save();
  EXPECT_TRUE(refused.GetIsNeedToSaveData());
  game->userSvr.Save();
  EXPECT_FALSE(game->userSvr.GetIsNeedToSaveData());
  EXPECT_NE(Stored("Service/user.json").find("\"coin\":2003"), std::string::npos);
}

TEST_F(ServiceTest, AFileFoundDamagedDuringPlayGetsEveryServiceWrittenAgain) {
  StartGame();
  game->userSvr.IncreaseCoin(1);
  game->commonSvr.SetHasPraise();
  // This flush clears both marks. The common service is not changed again, so its document can
  // come back later only because the damage makes it due for writing once more.
  ASSERT_TRUE(game->mainSvr.FlushMarked());
  {
    // A stray write garbles one document and the table's definition; the next write finds the damage.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path / "data" / "Storage3" / "data.sqlite").c_str(), &raw), SQLITE_OK);
    // The value is garbled first, while its column still has its name. With writable_schema on,
    // the stored table definition can be edited as text, which renames "value" to "valu"; the new
    // schema_version makes other connections read the definition again instead of using the one
    // they hold.
    for (const char* sql :
         {"update visitor set value='garbled' where key='Service/svr_layer_common.json'", "PRAGMA writable_schema=ON",
          "update sqlite_master set sql='CREATE TABLE visitor(key Text Unique NOT NULL, valu Text)' "
          "where name='visitor'",
          "PRAGMA schema_version=1000"}) {
      ASSERT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_close(raw);
  }
  game->userSvr.IncreaseCoin(1);
  ASSERT_TRUE(game->mainSvr.FlushMarked());  // replaces the file; the garbled document is not carried
  EXPECT_EQ(Stored("Service/svr_layer_common.json"), "<none>");
  RefreshEventHolder::ON_REACH_SVR_SAVE_TARGET_SPACE_FRAME.Raise();  // the next turn writes all of it again
  ASSERT_TRUE(game->mainSvr.FlushMarked());
  EXPECT_NE(Stored("Service/svr_layer_common.json").find("\"hasPraise\":true"), std::string::npos);
  EXPECT_NE(Stored("Service/user.json").find("\"coin\":2002"), std::string::npos);
}

TEST_F(ServiceTest, TheRotationGivesEachServiceOneTurnAndWritesOnlyMarkedOnes) {
  StartGame();
  MainSvr& main = game->mainSvr;
  // The turns follow the list order: index 0 main, 1 common, 2 play time, 3 player. Both calls
  // mark the same service, and its one turn stores the later value, 8.
  game->commonSvr.SetShopLastAutoRefreshTime(7);
  game->commonSvr.SetShopLastAutoRefreshTime(8);
  game->userSvr.IncreaseCoin(1);

  RefreshEventHolder::ON_REACH_SVR_SAVE_TARGET_SPACE_FRAME.Raise();  // the main service: nothing to write
  EXPECT_EQ(main.CurSaveSvrIndex(), 0);
  EXPECT_EQ(Stored("Service/svr_layer_common.json"), "<none>");
  RefreshEventHolder::ON_REACH_SVR_SAVE_TARGET_SPACE_FRAME.Raise();  // the common service, marked twice
  EXPECT_NE(Stored("Service/svr_layer_common.json").find("\"shopLastAutoRefreshTime\":8"), std::string::npos);
  EXPECT_FALSE(game->commonSvr.GetIsNeedToSaveData());

  // A turn that comes while saving is disabled does not move the index. It stays at 1, so the next
  // turn after enabling goes to the play time at 2 and no service is skipped.
  main.DisableSaveData();
  RefreshEventHolder::ON_REACH_SVR_SAVE_TARGET_SPACE_FRAME.Raise();
  EXPECT_EQ(main.CurSaveSvrIndex(), 1);
  main.EnableSaveData();
  RefreshEventHolder::ON_REACH_SVR_SAVE_TARGET_SPACE_FRAME.Raise();  // the play time, never marked
  EXPECT_EQ(Stored("Service/time_filter.json"), "<none>");
  RefreshEventHolder::ON_REACH_SVR_SAVE_TARGET_SPACE_FRAME.Raise();  // the player
  EXPECT_NE(Stored("Service/user.json").find("\"coin\":2001"), std::string::npos);
  RefreshEventHolder::ON_REACH_SVR_SAVE_TARGET_SPACE_FRAME.Raise();  // round again to the main service
  EXPECT_EQ(main.CurSaveSvrIndex(), 0);
}

TEST_F(ServiceTest, ARepeatedStartReloadsWithoutSubscribingAgain) {
  StartGame();
  game->userSvr.IncreaseCoin(100);
  game->mainSvr.FlushMarked();
  game->userSvr.IncreaseCoin(100);  // not written: the next start reloads what is stored
  // Starting a running game again loads the stored 2100 over the 2200 in memory. The listener
  // counts must stay as they were after one start, or each event would be handled twice.
  game->mainSvr.Init();
  EXPECT_EQ(game->userSvr.GetCoin(), 2100);
  EXPECT_EQ(game->mainSvr.SvrList().size(), 4u);
  EXPECT_EQ(RefreshEventHolder::ON_REACH_SVR_SAVE_TARGET_SPACE_FRAME.ListenerCount(), 1u);
  EXPECT_EQ(RefreshEventHolder::ON_GAME_PAUSE.ListenerCount(), 2u);  // the play time and the flush
}

TEST_F(ServiceTest, AnUnreadableDocumentGivesThatServiceItsDefaultsOnly) {
  // The text lacks its closing brace, so even the level 4 in it is dropped and the whole record
  // falls back to its defaults.
  LocalStorageUtil::SaveStr("Service/user.json", R"({"coin": "lots", "level": 4)");
  LocalStorageUtil::SaveStr("Service/svr_layer_common.json",
                            R"({"hasPraise": true, "freeLevelUpRemainBuildDishNum": 12})");
  LogCapture log;
  StartGame();
  EXPECT_EQ(game->userSvr.GetCoin(), 2000);
  EXPECT_EQ(game->userSvr.GetLevel(), 1);
  EXPECT_TRUE(game->commonSvr.GetHasPraise());
  EXPECT_EQ(game->commonSvr.GetFreeLevelUpRemainBuildDishNum(), 12);
  EXPECT_GT(CountLines(log, LogLevel::ERROR), 0);
}

TEST_F(ServiceTest, ResetRemovesOnlyServiceDocuments) {
  StartGame();
  LocalStorageUtil::SaveStr("config/prop", "[]");
  game->userSvr.IncreaseCoin(1);
  game->mainSvr.FlushMarked();
  game->mainSvr.Reset();
  EXPECT_EQ(Stored("Service/user.json"), "<none>");
  EXPECT_EQ(Stored("config/prop"), "[]");
}

TEST_F(ServiceTest, TheDeveloperDataSetReplacesEveryDocumentItHas) {
  StartGame();
  TempDir::Write(dir.path / "assets" / "FakeData/20/Service/user.json",
                 R"({"level": 3, "coin": 77, "dataVersion": 2})");
  game->userSvr.IncreaseCoin(1);
  game->mainSvr.FlushMarked();
  LogCapture log;
  // The data set holds just the player's document; a missing one is logged and passed over. Saving
  // stays disabled afterwards, so the game in memory, with 2001 coins, cannot overwrite the
  // imported 77 before the restart loads it.
  game->mainSvr.SetDataLevel("FakeData/20");
  EXPECT_TRUE(game->mainSvr.IsDisableSave());
  EXPECT_TRUE(log.Has(LogLevel::WARNING, "res path:FakeData/20/Service/push not exist"));
  EXPECT_EQ(Stored("Service/user.json"), R"({"level": 3, "coin": 77, "dataVersion": 2})");
  Restart();
  EXPECT_EQ(game->userSvr.GetCoin(), 77);
  EXPECT_EQ(game->userSvr.GetLevel(), 3);
}

TEST_F(ServiceTest, AnOldPlayerRecordIsUpgradedToTheCurrentDataVersionOnce) {
  LocalStorageUtil::SaveStr("Service/user.json", R"({"level": 4, "coin": 900})");
  std::vector<std::string> steps;
  // The links are set before the start because the upgrade runs during it. A record without a
  // dataVersion goes through both steps; one at version 1 needs just the second.
  SvrLinks::Get().tableUpgradeVersion = [&] { steps.push_back("tables"); };
  SvrLinks::Get().sceneUnlockUpgradeVersion = [&] { steps.push_back("side rooms"); };
  StartGame();
  EXPECT_EQ(steps, (std::vector<std::string>{"tables", "side rooms"}));
  EXPECT_EQ(game->userSvr.GetDataVersion(), 2);
  EXPECT_TRUE(game->userSvr.GetIsNeedToSaveData());

  steps.clear();
  LocalStorageUtil::SaveStr("Service/user.json", R"({"level": 4, "dataVersion": 1})");
  game->mainSvr.Init();
  EXPECT_EQ(steps, (std::vector<std::string>{"side rooms"}));
  // Stores the raised version. Without this the next Init would load version 1 again and repeat
  // the step.
  game->mainSvr.FlushMarked();
  steps.clear();
  game->mainSvr.Init();
  EXPECT_TRUE(steps.empty());
}

TEST_F(ServiceTest, TheCommonDocumentKeepsItsFieldNames) {
  StartGame();
  game->commonSvr.SetLevelTwoBuildLastStartTime(1700000000123);
  game->commonSvr.SetContinuousNotClickFreeLevelUpAdNum(2);
  game->mainSvr.FlushMarked();
  // Comparing the whole text fixes the names and order of the fields and the defaults of those not
  // set. The start time does not fit in 32 bits and must come out complete.
  EXPECT_EQ(Stored("Service/svr_layer_common.json"),
            R"({"shopLastAutoRefreshTime":0,"levelTwoBuildLastStartTime":1700000000123,)"
            R"("freeLevelUpRemainBuildDishNum":-1,"continuousNotClickFreeLevelUpAdNum":2,"hasPraise":false,)"
            R"("lastShowRewardAdMillisecond":0,"lastShowFullScreenAdMillisecond":0})");
}

}  // namespace
}  // namespace lk::test
