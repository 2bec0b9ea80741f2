// The earlier release's saved game comes in once, at the first play, and only a stored import marks its file.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/backup/legacy/legacy_data_recovery_svr.h"
#include "rules/backup/legacy/legacy_record_converter.h"
#include "rules/backup/legacy/legacy_save.h"
#include "rules/online/sdk/native_bridge.h"
#include "rules/online/sdk/native_storage_mgr.h"
#include "tests/rules/services/services_env.h"
#include "tools/legacy/legacy_sample.h"

namespace lk::test {
namespace {

namespace sample = legacy_sample;

// Builds a saved game in memory, writes it as rows of a SQLite file, runs the importer on that
// file and compares the game's services, the log, the stored documents and the file's marker with
// what is expected. TestSave supplies the player, and several tests spoil that save or its rows to
// make one stage fail. The earlier file and the game's own store share the fixture's folder, so a
// restart tells what was stored from what was only in memory. Write has to come before Import,
// because Import looks for the file anew each time. The last tests call the converter, GetUid and
// the path lookup directly.
constexpr int NORMAL_DISH = 6;
// Raw tile states of the earlier save: the first test expects 6 back as NORMAL_DISH_PRODUCING and
// 4 as NORMAL_DISH_BUILDING.
constexpr int BUILDING = 4;
// In milliseconds, like the reachedTimestampMs it ends up in. Each achievement adds its own id, so
// achievement 1 is expected at STARTED + 1 and a mixed-up record would show.
constexpr std::int64_t STARTED = 1'700'000'000'000;

// A level-7 player of the earlier release, in ids of the tests' own tables, with one entry of each kind whose
// id no table row has (999 and its kin).
sample::Save TestSave() {
  sample::Save save;
  save.userInfo.set_uid("earlier-uid");
  auto& account = save.userAccount;
  account.set_level(7);
  account.set_exp(30);
  account.set_money(5000);
  account.set_diamond(40);
  // Larger than 32 bits can hold, so the import must carry the total through as a 64-bit number.
  account.set_totalearn(5'000'000'000);
  account.set_onlinetotaltime(3600);
  // The restaurant the player stands in after the import depends on this id: with 2 stored, the
  // scene read back is 2.
  account.set_currentachievementid(2);
  account.set_channel("legacy");
  account.set_createtimestamp(STARTED);

  auto& data = save.userData;
  data.set_ismute(true);
  // The map fields here are repeated key and value entries, so stored order survives and a key can
  // occur twice. Keys are text that the converter has to read as integer ids.
  sample::Put(data.mutable_dishwarehousemap(), "1", 7);
  sample::Put(data.mutable_dishwarehousemap(), "999", 4);
  sample::Put(data.mutable_dishwarehousemap(), "3", 2);
  // Recipe 31 stored twice keeps its first place and takes the later count.
  sample::Put(data.mutable_formulawarehousemap(), "31", 1);
  sample::Put(data.mutable_formulawarehousemap(), "32", 2);
  sample::Put(data.mutable_formulawarehousemap(), "31", 5);
  sample::Put(data.mutable_formulawarehousemap(), "555", 1);
  sample::Put(data.mutable_materialwarehousemap(), "2", 3);
  sample::Put(data.mutable_materialwarehousemap(), "444", 1);
  sample::Put(data.mutable_businessskilllevelmap(), "1", 2);
  sample::Put(data.mutable_businessskilllevelmap(), "999", 1);
  data.set_shopunlocknumber(9);
  sample::Put(data.mutable_unlocksubscenemap(), "1", true);
  sample::Put(data.mutable_unlocksubscenemap(), "0", true);
  clientpackage::AreaMessage area;
  // Three areas meet three fates: 1 is being explored and comes in, 2 has status NONE and leaves
  // no record, and 77 has no table row. The one record left is what the first test counts.
  area.set_status(clientpackage::EXPLORING);
  area.set_starttime(STARTED);  // long over: the exploration service finishes it at once
  sample::Put(data.mutable_areas(), "1", area);
  area.set_status(clientpackage::NONE);
  sample::Put(data.mutable_areas(), "2", area);
  area.set_status(clientpackage::DONE);
  sample::Put(data.mutable_areas(), "77", area);

  *save.userTileData.add_mergetiledata() = sample::Tile(NORMAL_DISH, true, 1, 3, 2);
  auto building = sample::Tile(BUILDING, true, 2, 0);
  // The two times differ so that a mix-up shows: the remaining build time is expected to be
  // buildtime's 1500, not countdown's 900.
  building.set_countdown(900);
  building.set_buildtime(1500);
  *save.userTileData.add_mergetiledata() = building;
  *save.userTileData.add_conveyorbelttiledata() = sample::Tile(NORMAL_DISH, true, 1, 2);

  auto& achievements = save.userAchievement;
  // Adds one achievement with its tasks, each given as id, progress and status. Statuses arrive as
  // plain ints and are cast to the enum, which lets a number outside it into the save.
  auto achievement = [&](int id, int status, std::vector<std::tuple<int, int, int>> tasks) {
    clientpackage::AchievementMessage message;
    message.set_id(id);
    message.set_status(static_cast<clientpackage::TaskStatusEnum>(status));
    message.set_reachedtimestamp(STARTED + id);
    for (const auto& [taskId, progress, taskStatus] : tasks) {
      clientpackage::TaskMessage task;
      task.set_id(taskId);
      task.set_currentprogress(progress);
      task.set_status(static_cast<clientpackage::TaskStatusEnum>(taskStatus));
      sample::Put(message.mutable_finishtasks(), std::to_string(taskId), task);
    }
    sample::Put(achievements.mutable_achievementmap(), std::to_string(id), message);
  };
  achievement(1, 2, {});
  achievement(2, 7, {{11, 5, 2}, {12, 1, 9}});  // 7 and 9 are no status: both read as unfinished
  // The achievement itself is stored as unfinished, but task 5010 is finished, and that is enough
  // to finish 501. Its progress is taken from 5011, the last task stored, so 1 is expected and not
  // 3.
  achievement(501, 0, {{5010, 3, 1}, {5011, 1, 0}});
  // The opposite mix to 501: the achievement is already received while its task is only finished.
  // The received status must win.
  achievement(502, 2, {{5020, 2, 1}});
  achievement(9999, 1, {});
  // Pairs of dish id and highest level. These entries also tell which dishes are unlocked, so 999
  // draws a warning of its own here, apart from the one for its stock.
  for (const auto& [id, maxLevel] : std::vector<std::pair<int, int>>{{1, 3}, {2, 1}, {999, 4}}) {
    clientpackage::DishAchievementMessage dish;
    dish.set_id(id);
    dish.set_unlock(true);
    dish.set_maxlevel(maxLevel);
    // The position in this list is the level less one: 4 belongs to level 1 and 2 to level 2.
    dish.add_leveltonumber(4);
    dish.add_leveltonumber(2);
    dish.set_buynumber(4);
    dish.set_gainnumber(11);
    sample::Put(achievements.mutable_dishachievementvaluemap(), std::to_string(id), dish);
  }
  clientpackage::GuestAchievementMessage guest;
  guest.set_id(2000);
  guest.set_settlenumber(9);
  sample::Put(achievements.mutable_guestachievementvaluemap(), "2000", guest);
  achievements.mutable_exchangeachiementvalue()->set_exchangenumber(4);
  return save;
}

// A first play of the services' tests, logged in as "login-id", with the earlier database beside the store.
class LegacySaveImportTest : public ServicesEnv {
 protected:
  void SetUp() override {
    ServicesEnv::SetUp();
    // The stub ignores its arguments and answers each bridge call with the same string, so the
    // tests need no platform code behind the bridge.
    NativeBridge::Install(
        [](const std::string&, const std::string&, const std::vector<std::string>&) { return std::string(); });
    StartGame();
    nativeStorage = std::make_unique<NativeStorageMgr>();
    // The imported player must end up with this id and not with the save's "earlier-uid".
    nativeStorage->SaveGameId("login-id");
  }
  void TearDown() override {
    // The importer and the native storage are dropped before ServicesEnv takes down the
    // environment they were created in.
    importer.reset();
    nativeStorage.reset();
    ServicesEnv::TearDown();
  }
  void Write(const std::vector<sample::Row>& rows) { sample::WriteDb(dbPath, rows); }
  void Write(const sample::Save& save) { Write(sample::Rows(save)); }
  // Looks for the earlier database as the first play does, and imports what it finds.
  void Import() {
    // Assigning a new importer directly would construct it while the old one still lived. The
    // reset makes sure that the old one is gone before the file is looked at again.
    importer.reset();
    importer = std::make_unique<LegacyDataRecoverySvr>(dbPath);
    importer->RecoveryAllData();
  }
  // One element for each "recovered" row, with nullopt for a null value, so a test can tell a
  // missing marker, a null one and a duplicate apart.
  std::vector<std::optional<std::string>> Markers() { return sample::ReadValues(dbPath, "recovered"); }
  // The documents of a first play that imported nothing.
  std::vector<std::string> Documents() {
    // Tests take this list before and after an import. Equal lists show that a failed import left
    // these five stored documents as they were.
    std::vector<std::string> docs;
    for (const char* key : {"Service/user.json", "Service/merge_tile.json", "Service/formula.json",
                            "Service/time_filter.json", "Service/main_achievement.json"}) {
      docs.push_back(Stored(key));
    }
    return docs;
  }

  // The base class's members are constructed before this one, so dir can already be used in the
  // initialiser.
  std::filesystem::path dbPath = dir.path / "data" / "jsb.sqlite";
  std::unique_ptr<NativeStorageMgr> nativeStorage;
  std::unique_ptr<LegacyDataRecoverySvr> importer;
};

TEST_F(LegacySaveImportTest, AFirstPlayTakesTheEarlierGameStoresItAndThenMarksTheFile) {
  // The import belongs to a first play, so without this precondition the checks below would mean
  // nothing.
  ASSERT_TRUE(game->timeFilterSvr.IsFirstTimePlay());
  Write(TestSave());
  ServiceLog log;
  Import();
  EXPECT_FALSE(game->timeFilterSvr.IsFirstTimePlay());
  EXPECT_EQ(Markers(), (std::vector<std::optional<std::string>>{"true"}));

  // Every service document was written with the import, so a crash now keeps all of it.
  CrashAndRestart(MINUTE);
  // Read from the restarted game: had the import lived only in memory, the store would still
  // describe a first play.
  EXPECT_FALSE(game->timeFilterSvr.IsFirstTimePlay());
  const UserData& user = game->userSvr.Get();
  EXPECT_EQ(user.gameId, "login-id");  // the login's id, or the next login would wipe the game
  EXPECT_EQ(user.level, 7);
  EXPECT_EQ(user.exp, 30);
  EXPECT_EQ(user.coin, 5000);
  EXPECT_EQ(user.diamond, 40);
  EXPECT_EQ(user.totalEarn, 5'000'000'000);
  EXPECT_EQ(user.channel, "legacy");
  // The earlier save has a single mute flag. Setting it turns off the music alone and leaves the
  // sound effects on.
  EXPECT_FALSE(user.isBgmOn);
  EXPECT_TRUE(user.isEffectSoundOn);
  EXPECT_EQ(user.dataVersion, 2);  // both upgrades ran over the imported records
  const TimeFilterData& time = game->timeFilterSvr.GetTimeFilterData();
  EXPECT_EQ(time.firstLoginTime, STARTED);
  // Stored in seconds and kept in milliseconds: 3600 becomes 3,600,000.
  EXPECT_EQ(time.totalOnlineDuration, 3600 * 1000);

  const auto& board = game->tileSvr.GetMergeTileList();
  EXPECT_EQ(board[0]->state, TileStateEnum::NORMAL_DISH_PRODUCING);
  EXPECT_EQ(board[0]->dishData->id, 1);
  EXPECT_EQ(board[0]->dishData->level, 3);
  EXPECT_EQ(board[0]->dishData->productNum, 2);
  EXPECT_EQ(board[1]->state, TileStateEnum::NORMAL_DISH_BUILDING);
  EXPECT_EQ(board[1]->dishData->remainBuildMs, 1500);
  EXPECT_EQ(game->tileSvr.GetConveyorTileList()[0]->dishData->level, 2);

  std::vector<std::pair<int, int>> stock;
  for (const DishInventoryData& entry : game->dishSvr.GetInventoryDataList())
    stock.emplace_back(entry.dishId, entry.num);
  EXPECT_EQ(stock, (std::vector<std::pair<int, int>>{{1, 7}, {3, 2}}));
  // The highest level comes from the dish achievement entries, where dish 1 has a maximum level of
  // 3. Dish 999 has an entry there too but no table row, so it must not appear.
  EXPECT_EQ(game->dishSvr.GetDishHighestLevelDict().at(1), 3);
  EXPECT_EQ(game->dishSvr.GetDishHighestLevelDict().count(999), 0u);
  std::vector<std::pair<int, int>> formulas;
  for (const FormulaData& formula : game->formulaSvr.GetList()) formulas.emplace_back(formula.id, formula.number);
  EXPECT_EQ(formulas, (std::vector<std::pair<int, int>>{{31, 5}, {32, 2}}));
  EXPECT_EQ(game->materialSvr.GetMaterialDataList().size(), 1u);
  EXPECT_EQ(game->materialSvr.GetOrCreateMaterialData(2).number, 3);
  EXPECT_EQ(game->dishStudySvr.GetData(1)->level, 2);
  EXPECT_EQ(game->dishStudySvr.GetData(999), nullptr);
  EXPECT_EQ(game->shopSvr.GetShopItemDataList().size(), 6u);  // nine stored, six at most
  // Scene 2 follows from current achievement 2. Other tests below expect scene 1 when that id has
  // no row or when no achievements were stored.
  EXPECT_EQ(game->storeSceneSvr.GetCurStoreSceneStay(), 2);

  const auto& areas = game->exploreSvr.GetExploreData().exploreAreaDataList;
  // An assertion that ends the test, because the next lines index the first element.
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0].id, 1);
  EXPECT_EQ(areas[0].status, ExploreAreaStatusEnum::FINISHED);

  auto& main = game->achievementSvr.GetMainAchievementDataDict();
  EXPECT_EQ(main.at(1).status, AchievementStatusEnum::RECEIVED);
  EXPECT_EQ(main.at(1).reachedTimestampMs, STARTED + 1);
  EXPECT_EQ(main.at(2).status, AchievementStatusEnum::UNFINISHED);
  EXPECT_EQ(main.at(2).tasks.at(11).status, TaskStatusEnum::RECEIVED);
  // Statuses 7 and 9 read as unfinished; the achievement service then recounts task 12 from the statistics.
  const sample::Save stored = TestSave();
  // Converts the same save once more without any service, since the running achievement service
  // has already changed task 12 and can no longer show what the converter produced.
  const LegacySave decoded{stored.userInfo, stored.userAccount, stored.userData, stored.userTileData,
                           stored.userAchievement};
  const LegacyAchievementRecords converted = LegacyRecordConverter(decoded).Achievements();
  EXPECT_EQ(converted.main.at(2).status, AchievementStatusEnum::UNFINISHED);
  EXPECT_EQ(converted.main.at(2).tasks.at(12).status, TaskStatusEnum::UNFINISHED);
  auto& branch = game->achievementSvr.GetBranchAchievementDataDict();
  EXPECT_EQ(branch.at(501).status, AchievementStatusEnum::FINISH);  // a finished task finishes it
  EXPECT_EQ(branch.at(501).currentProgress, 1);                     // the last stored task's progress
  EXPECT_EQ(branch.at(502).status, AchievementStatusEnum::RECEIVED);
  // The sum is zero only if the id is in neither dictionary, so an unknown achievement was not
  // filed under the other kind.
  EXPECT_EQ(main.count(9999) + branch.count(9999), 0u);
  EXPECT_EQ(game->achievementSvr.GetDishAchievementValueData().at(1).harvestNumber, 11);
  // Level 2 reads the second number of the stored list, which is 2. An offset mistake would give
  // level 1's count, 4.
  EXPECT_EQ(game->achievementSvr.GetDishAchievementValueData().at(1).GetNumberOfLevel(2), 2);
  EXPECT_EQ(game->achievementSvr.GetGuestAchievementValueData().at(2000).settleNumber, 9);
  EXPECT_EQ(game->achievementSvr.GetExchangeAchievementValueData().exchangeNumber, 4);
  EXPECT_EQ(game->achievementSvr.GetExploreAchievementValueData().exploreNumber, 0);  // none stored

  // What has no table row was left out, each with a warning that names it.
  for (const char* warning : {"dish:999 in stock has no row", "unlocked dish:999 has no row", "formula:555 has no row",
                              "material:444 has no row", "area:77 has no row", "achievement:9999 has no row",
                              "businessId:999 is not dishId"}) {
    EXPECT_TRUE(log.Has(LogLevel::WARNING, warning)) << warning;
  }

  // The marked file is never imported again, not even after the player's data is reset.
  game->mainSvr.Reset();
  CrashAndRestart(MINUTE);
  ASSERT_TRUE(game->timeFilterSvr.IsFirstTimePlay());
  Import();
  // The file is still there with all its rows; the marker alone makes the importer report no data,
  // and the player stays at level 1.
  EXPECT_FALSE(importer->DataExist());
  EXPECT_EQ(game->userSvr.Get().level, 1);
  EXPECT_EQ(Markers(), (std::vector<std::optional<std::string>>{"true"}));
}

// Each case writes a full save with other marker rows and expects exactly one "true" afterwards,
// whether or not an import ran. Matching is case-sensitive: "TRUE" does not stop the import.
TEST_F(LegacySaveImportTest, OnlyTheExactMarkerTrueStopsTheImportAndTheMarkerIsReplaced) {
  struct Case {
    const char* name;
    // One "recovered" row is written for each element; nullopt writes a null value.
    std::vector<std::optional<std::string>> markers;
    // Whether the base64 values are stored inside quotation marks. The importer has to read both
    // forms.
    bool quoted;
    bool imports;
  };
  for (const Case& c : std::vector<Case>{{"no marker", {}, true, true},
                                         {"marked", {"true"}, true, false},
                                         {"marked false, base64 without quotes", {"false"}, false, true},
                                         {"two stale markers", {"TRUE", std::nullopt}, true, true}}) {
    SCOPED_TRACE(c.name);
    std::vector<sample::Row> rows = sample::Rows(TestSave(), c.quoted);
    for (const auto& marker : c.markers) rows.emplace_back("recovered", marker);
    Write(rows);
    // The case before may have imported a game, which ends the first play. Reset and restart bring
    // the next case back to one.
    game->mainSvr.Reset();
    CrashAndRestart(MINUTE);
    Import();
    // Level 7 is the saved player's and level 1 a new player's, so the level tells whether the
    // import ran.
    EXPECT_EQ(game->userSvr.Get().level, c.imports ? 7 : 1);
    EXPECT_EQ(Markers(), (std::vector<std::optional<std::string>>{"true"}));
    // A second request in the same run does nothing.
    game->userSvr.Get().level = 3;
    // Level 3 was set by hand just before. A second import would put 7 back.
    importer->RecoveryAllData();
    EXPECT_EQ(game->userSvr.Get().level, 3);
  }
}

TEST_F(LegacySaveImportTest, WithoutAnEarlierDatabaseNothingIsImportedAndNoFileIsMade) {
  // Three kinds of useless file are tried in turn: none, one that is no database and a database
  // without the expected table. Each must leave the game at its first play.
  const std::vector<std::string> before = Documents();
  ServiceLog log;
  Import();
  EXPECT_FALSE(importer->DataExist());
  EXPECT_TRUE(log.Has(LogLevel::INFO, "data not exist, not need recovery"));
  // SQLite's plain open creates a file that is missing, so this check catches an importer that
  // opens the path before looking whether it exists.
  EXPECT_FALSE(std::filesystem::exists(dbPath));
  EXPECT_TRUE(game->timeFilterSvr.IsFirstTimePlay());
  EXPECT_EQ(Documents(), before);

  // A file that is no database, or one without the table, is an error and counts as none, and stays as it was.
  TempDir::Write(dbPath, "not a database");
  Import();
  EXPECT_FALSE(importer->DataExist());
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "is damaged or unreadable"));
  // The length of "not a database", 14 characters: the importer neither replaced the file nor
  // wrote a marker into it.
  EXPECT_EQ(std::filesystem::file_size(dbPath), 14u);
  // The text file has to go first, or SQLite would open it and fail on the create statement below.
  std::filesystem::remove(dbPath);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(dbPath.c_str(), &db), SQLITE_OK);
  sqlite3_exec(db, "create table other(a text);", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  Import();
  EXPECT_FALSE(importer->DataExist());
  // The log has been collecting since the start of the test, so each stage is recognised by a
  // message of its own.
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "the earlier database cannot be read"));
  EXPECT_TRUE(game->timeFilterSvr.IsFirstTimePlay());
}

// All five rows are needed before anything is imported. One that is absent, null, not base64 or
// not parseable stops the whole import, unlike a bad entry inside a readable message, which costs
// only its own step.
TEST_F(LegacySaveImportTest, ARowThatIsMissingOrUnreadableImportsNothingAndLeavesNoMarker) {
  struct Case {
    const char* name;
    std::function<void(std::vector<sample::Row>&)> spoil;
    const char* error;
  };
  // The indexes follow the order of sample::Rows: 1 is UserAccount, 2 UserData, 3 UserTileData and
  // the last one UserAchievement. A null value is reported in the same words as a missing row.
  const std::vector<Case> cases = {
      {"no UserAchievement row", [](auto& rows) { rows.pop_back(); }, "no row \"UserAchievement\""},
      {"a null value", [](auto& rows) { rows[2].second = std::nullopt; }, "no row \"UserData\""},
      {"not base64", [](auto& rows) { rows[1].second = "\"@@@\""; }, "\"UserAccount\" is not base64"},
      {"not the message", [](auto& rows) { rows[3].second = Base64Util::Encode("\xff\xff\xff"); },
       "\"UserTileData\" is not a clientpackage.UserTileDataMessage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<sample::Row> rows = sample::Rows(TestSave());
    c.spoil(rows);
    Write(rows);
    // No reset is needed between the cases: a refused import leaves the game at its first play,
    // which is what the next case starts from.
    const std::vector<std::string> before = Documents();
    ServiceLog log;
    Import();
    EXPECT_TRUE(log.Has(LogLevel::ERROR, c.error));
    EXPECT_TRUE(game->timeFilterSvr.IsFirstTimePlay());
    EXPECT_EQ(game->userSvr.Get().level, 1);
    EXPECT_EQ(Documents(), before);
    EXPECT_TRUE(Markers().empty());
  }
}

// Each step reads its part of the save by itself. A step that meets an unusable key drops its
// whole part, the others go on, and the file is still marked, so the dropped part is not tried
// again later.
TEST_F(LegacySaveImportTest, AStepThatCannotReadItsPartIsSkippedAndTheRestIsImportedAndMarked) {
  struct Case {
    const char* name;
    std::function<void(sample::Save&)> spoil;
    const char* error;
    // Looks at the service of the failed step and tells whether it still holds what a new game
    // has.
    std::function<bool(ServicesGame&)> unchanged;
  };
  // Ids must be whole integers within 32 bits. "2x" is refused and not read as 2, and 4294967297
  // is 2^32 + 1, whose low 32 bits are 1: cut down silently, it would have raised the level of
  // study 1.
  const std::vector<Case> cases = {
      {"a recipe key abc", [](auto& save) { save.userData.mutable_formulawarehousemap(0)->set_key("abc"); },
       "Recovery Formula Data error=[key:\"abc\" is not an integer id]",
       [](ServicesGame& g) { return g.formulaSvr.GetList().empty(); }},
      {"a material key 2x", [](auto& save) { save.userData.mutable_materialwarehousemap(0)->set_key("2x"); },
       "Recovery Material Data error", [](ServicesGame& g) { return g.materialSvr.GetMaterialDataList().empty(); }},
      {"a study key beyond 32 bits",
       [](auto& save) { save.userData.mutable_businessskilllevelmap(0)->set_key("4294967297"); },
       "Recovery DishStudy Data error", [](ServicesGame& g) { return g.dishStudySvr.GetData(1)->level == 0; }},
      {"an achievement stored twice",
       [](auto& save) {
         *save.userAchievement.add_achievementmap() = save.userAchievement.achievementmap(0);
         // The copy is the last entry, and only its key changes. The message inside still has id
         // 1, so the error names id 1 as met twice. The guest records are lost with it, because
         // they belong to the same step.
         save.userAchievement.mutable_achievementmap()->rbegin()->set_key("1b");
       },
       "Recovery User Achievement Data error=[id:1 met twice",
       [](ServicesGame& g) { return g.achievementSvr.GetGuestAchievementValueData().empty(); }},
      {"no row for the current achievement", [](auto& save) { save.userAccount.set_currentachievementid(42); },
       "Recovery StoreScene Data error=[no main achievement row:42]",
       [](ServicesGame& g) { return g.storeSceneSvr.GetCurStoreSceneStay() == 1; }},
      {"an area key -", [](auto& save) { save.userData.mutable_areas(0)->set_key("-"); }, "Recovery Explore Data error",
       [](ServicesGame& g) { return g.exploreSvr.GetExploreData().exploreAreaDataList.empty(); }},
      {"an unlocked dish twice",
       [](auto& save) {
         // The new entry repeats dish 1 under the key "01". The failing step also covers the
         // stock, which therefore stays empty although its own entries are readable.
         auto* entry = save.userAchievement.add_dishachievementvaluemap();
         *entry = save.userAchievement.dishachievementvaluemap(0);
         entry->set_key("01");
       },
       "Recovery Dish Data error", [](ServicesGame& g) { return g.dishSvr.GetInventoryDataList().empty(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sample::Save save = TestSave();
    c.spoil(save);
    Write(save);
    game->mainSvr.Reset();
    CrashAndRestart(MINUTE);
    ServiceLog log;
    Import();
    EXPECT_TRUE(log.Has(LogLevel::ERROR, c.error));
    EXPECT_EQ(Markers(), (std::vector<std::optional<std::string>>{"true"}));
    // The checks below read the restarted game, so they cover what was stored, including the gap
    // left by the failed step.
    CrashAndRestart(MINUTE);
    EXPECT_TRUE(c.unchanged(*game));
    // Level and shop stand for the steps that must have run in spite of the error.
    EXPECT_EQ(game->userSvr.Get().level, 7);
    EXPECT_EQ(game->shopSvr.GetShopItemDataList().size(), 6u);
    EXPECT_FALSE(game->timeFilterSvr.IsFirstTimePlay());
  }
}

TEST_F(LegacySaveImportTest, WithoutAchievementsTheRestaurantStaysAndEverythingElseComesIn) {
  sample::Save save = TestSave();
  // Only the achievement entries go; the dish, guest and exchange records of the same message stay
  // and must still come in.
  save.userAchievement.clear_achievementmap();
  Write(save);
  ServiceLog log;
  Import();
  EXPECT_EQ(game->storeSceneSvr.GetCurStoreSceneStay(), 1);
  EXPECT_EQ(game->userSvr.Get().level, 7);
  EXPECT_EQ(game->achievementSvr.GetGuestAchievementValueData().at(2000).settleNumber, 9);
  // The current achievement is still 2 here, yet having no achievements at all is no error, unlike
  // the id 42 that has no row in the test above.
  EXPECT_FALSE(log.Has(LogLevel::ERROR, "Recovery"));
  EXPECT_EQ(Markers(), (std::vector<std::optional<std::string>>{"true"}));
}

// The marker may be written only after the game's own store has accepted the import. In the other
// order, a failed write would leave a marked file and no imported game.
TEST_F(LegacySaveImportTest, AStoreThatRefusesTheDocumentsHoldsTheMarkerBack) {
  Write(TestSave());
  const std::vector<std::string> before = Documents();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir.path / "data" / "Storage3" / "data.sqlite").c_str(), &db), SQLITE_OK);
  // Triggers are kept in the database itself, so they also act on the game's own connection. There
  // is one for inserts and one for updates, so the user document is refused whichever way the
  // store writes it; the other documents would be accepted.
  const char* trigger =
      "CREATE TRIGGER refuse_user BEFORE INSERT ON visitor WHEN NEW.key = 'Service/user.json' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
      "CREATE TRIGGER refuse_user_update BEFORE UPDATE ON visitor WHEN NEW.key = 'Service/user.json' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END;";
  ASSERT_EQ(sqlite3_exec(db, trigger, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);

  ServiceLog log;
  Import();
  EXPECT_TRUE(log.Has(LogLevel::ERROR, "the earlier database stays unmarked"));
  EXPECT_TRUE(Markers().empty());
  EXPECT_EQ(Documents(), before);  // one transaction: none of the documents was written

  // Nothing was lost: the next start is a first play again and imports the earlier game.
  ASSERT_EQ(sqlite3_open((dir.path / "data" / "Storage3" / "data.sqlite").c_str(), &db), SQLITE_OK);
  // With the triggers gone the store accepts the user document again, so the second attempt
  // differs from the first only in that.
  sqlite3_exec(db, "DROP TRIGGER refuse_user; DROP TRIGGER refuse_user_update;", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  CrashAndRestart(MINUTE);
  ASSERT_TRUE(game->timeFilterSvr.IsFirstTimePlay());
  Import();
  EXPECT_EQ(game->userSvr.Get().level, 7);
  EXPECT_EQ(Markers(), (std::vector<std::optional<std::string>>{"true"}));
}

TEST_F(LegacySaveImportTest, CoinsAndDiamondsSaturateWhereOtherNumbersKeepTheirLowBits) {
  struct Case {
    std::int64_t stored;
    int coin;   // held inside 32 bits
    int level;  // the low 32 bits
  };
  // 2^32 + 5 is too large for 32 bits, so coins stop at INT_MAX while the level keeps the low
  // bits, 5. For -2^40 the low 32 bits are all zero: coins stop at INT_MIN and the level becomes
  // 0. Numbers that fit, such as -3, pass unchanged.
  for (const Case& c : std::vector<Case>{{1'999'999'999, 1'999'999'999, 1'999'999'999},
                                         {(1LL << 32) + 5, INT_MAX, 5},
                                         {-(1LL << 40), INT_MIN, 0},
                                         {-3, -3, -3}}) {
    SCOPED_TRACE(c.stored);
    sample::Save save = TestSave();
    save.userAccount.set_money(c.stored);
    save.userAccount.set_diamond(c.stored);
    save.userAccount.set_level(c.stored);
    LegacySave decoded{save.userInfo, save.userAccount, save.userData, save.userTileData, save.userAchievement};
    const UserData user = LegacyRecordConverter(decoded).User("id");
    EXPECT_EQ(user.coin, c.coin);
    // Diamonds follow the same rule as coins, hence the same expected number.
    EXPECT_EQ(user.diamond, c.coin);
    EXPECT_EQ(user.level, c.level);
  }
}

TEST_F(LegacySaveImportTest, GetUidReadsTheEarlierPlayerIdOnItsOwn) {
  Write(TestSave());
  // One object answers both calls, and the file is rewritten between them. The second answer has
  // to come from the new rows, so an id remembered from the first call would fail the test.
  LegacyDataRecoverySvr found(dbPath);
  EXPECT_EQ(found.GetUid(), "earlier-uid");
  std::vector<sample::Row> rows = sample::Rows(TestSave());
  rows[0].second = "";
  Write(rows);
  EXPECT_EQ(found.GetUid(), std::nullopt);
}

TEST(LegacyDbPathTest, TheSettingNamesTheFileElseItIsTheEarlierNameInTheDataFolder) {
  const std::filesystem::path data = "/home/cook/.local/share/lantern-kitchen";
  EXPECT_EQ(LegacyDataRecoverySvr::ResolveDbPath("", data), data / "jsb.sqlite");
  // An absolute setting is used as it stands, while a relative one is taken from the data folder
  // and not from the working directory.
  EXPECT_EQ(LegacyDataRecoverySvr::ResolveDbPath("/mnt/old/earlier.sqlite", data), "/mnt/old/earlier.sqlite");
  EXPECT_EQ(LegacyDataRecoverySvr::ResolveDbPath("old/earlier.sqlite", data), data / "old" / "earlier.sqlite");
}

}  // namespace
}  // namespace lk::test
