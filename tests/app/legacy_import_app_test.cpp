// The whole game meets an earlier release's saved game on the device: it is taken in at the first start, kept,
// and never taken twice.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/problems.h"
#include "foundation/storage/local_storage_util.h"
#include "rules/backup/backup_data_recovery_svr.h"
#include "rules/online/sdk/native_storage_mgr.h"
#include "rules/records/model/tile_data.h"
#include "rules/records/profile/time_filter_svr.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/main_svr.h"
#include "rules/services/dish_svr.h"
#include "rules/services/formula_svr.h"
#include "rules/services/material_svr.h"
#include "rules/services/tile_svr.h"
#include "screens/home_setup.h"
#include "tests/app/app_fixture.h"
#include "tools/legacy/legacy_sample.h"

namespace lk::test {
namespace {

namespace sample = legacy_sample;

// Replaces the beginner tutorial with a counter, which tells a new game (1) from one taken over
// (0), and checks the imported game both in the services and in the old database's marker.
class LegacyImportAppTest : public AppFixture {
 protected:
  std::filesystem::path DefaultDb() const { return root / "data" / "jsb.sqlite"; }
  // Starts the game and counts each start of the beginner tutorial.
  void StartCounting() {
    Start();
    HomeSetup::showTutorialBeginner = [this] { ++beginnerTutorials; };
  }
  void TearDown() override {
    HomeSetup::showTutorialBeginner = realBeginnerTutorial;  // the later suites play the real one
    AppFixture::TearDown();
  }
  // The home scene with nothing left of the start-up to run.
  void ReachHome() {
    ASSERT_TRUE(InHome());
    driver->Frames(30);
  }
  std::optional<std::string> TextOf(const std::string& name) const {
    for (const PlayDriver::UiNode& node : driver->Ui()) {
      // The slash makes the whole last part of the path match, so a longer name with the same
      // ending does not. Nodes without text are passed over.
      if (node.path.ends_with("/" + name) && node.text) return node.text;
    }
    return std::nullopt;
  }
  bool ErrorLogged(const std::string& part) const {
    for (const Problems::Entry& entry : Problems::All()) {
      if (entry.kind == ProblemKind::ERROR && entry.what.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::optional<std::string>> Markers(const std::filesystem::path& db) const {
    // All values are returned, so comparing with a list of one "true" also fails if a second
    // marker was written.
    return sample::ReadValues(db, "recovered");
  }
  // The game as the sample left it: level, money, the first board tile's dish and the stock.
  void ExpectTheSampleGame() {
    const UserData& user = UserSvr::INSTANCE->Get();
    EXPECT_EQ(user.level, 8);
    EXPECT_EQ(user.coin, 123456);
    EXPECT_EQ(user.diamond, 345);
    EXPECT_EQ(user.gameId, NativeStorageMgr::INSTANCE->GetGameId());
    const auto& tile = TileSvr::INSTANCE->GetMergeTileList().at(0);
    // A failed ASSERT leaves only this helper and the test goes on; here it guards the two reads
    // through dishData.
    ASSERT_NE(tile->dishData, nullptr);
    EXPECT_EQ(tile->dishData->id, 0);
    EXPECT_EQ(tile->dishData->level, 4);
    EXPECT_EQ(DishSvr::INSTANCE->GetInventoryDataList().size(), 3u);
  }

  int beginnerTutorials = 0;
  // Copied when gtest builds the fixture, before the test body swaps the hook. A later copy would
  // keep the counter, whose captured fixture dies with the test.
  std::function<void()> realBeginnerTutorial = HomeSetup::showTutorialBeginner;
};

TEST_F(LegacyImportAppTest, TheFirstStartShowsTheEarlierGameAndRestartsKeepIt) {
  // The old database must be in place before the start, which is when it is looked for.
  sample::WriteDb(DefaultDb(), sample::Rows(sample::Sample()));
  StartCounting();
  ReachHome();
  EXPECT_EQ(driver->Find("OpenSceneAnimation"), nullptr);
  EXPECT_EQ(beginnerTutorials, 0);
  EXPECT_FALSE(TimeFilterSvr::INSTANCE->IsFirstTimePlay());
  ExpectTheSampleGame();
  EXPECT_EQ(TextOf("userLevelTxt"), "Lv.8");
  // The label is rounded, 123456 / 1000 = 123.456 shown as 123.5k, while the stored amount is
  // checked exactly in ExpectTheSampleGame.
  EXPECT_EQ(TextOf("coinText"), "123.5k");
  EXPECT_EQ(TextOf("diamondText"), "345");
  EXPECT_EQ(Markers(DefaultDb()), (std::vector<std::optional<std::string>>{"true"}));
  const std::string gameId = UserSvr::INSTANCE->Get().gameId;

  // The first restart loads what the importing run saved, the second what a run without an import
  // saved.
  for (int restart = 0; restart < 2; ++restart) {
    SCOPED_TRACE(restart);
    Restart();
    // Restart uses the plain Start, not StartCounting, so the counter is set again here.
    HomeSetup::showTutorialBeginner = [this] { ++beginnerTutorials; };
    ReachHome();
    EXPECT_EQ(driver->Find("OpenSceneAnimation"), nullptr);
    ExpectTheSampleGame();
    EXPECT_EQ(UserSvr::INSTANCE->Get().gameId, gameId);
  }
  EXPECT_EQ(beginnerTutorials, 0);
  EXPECT_EQ(Markers(DefaultDb()), (std::vector<std::optional<std::string>>{"true"}));

  // A reset of the game data removes the server's copy, wipes the local one and quits, as the reset window does;
  // the earlier game does not come back.
  bool removed = false;
  BackupDataRecoverySvr::INSTANCE->RemoveServerBackupData([&removed] { removed = true; }, nullptr);
  // The callback can come only while frames run; 600 of them, ten seconds at 60 a second, bound
  // the wait.
  for (int frame = 0; frame < 600 && !removed; ++frame) driver->Frames(1);
  ASSERT_TRUE(removed);
  // Restart quits the running game first. With saving left on, that quit could write the game in
  // memory back over the wiped store.
  MainSvr::INSTANCE->DisableSaveData();
  MainSvr::INSTANCE->Reset();
  Restart();
  ASSERT_TRUE(Until("OpenSceneAnimation"));
  EXPECT_EQ(UserSvr::INSTANCE->Get().level, 1);
  EXPECT_TRUE(DishSvr::INSTANCE->GetInventoryDataList().empty());
  // The marker outlives the reset. The old rows are still in the file, yet the game begins at
  // level 1.
  EXPECT_EQ(Markers(DefaultDb()), (std::vector<std::optional<std::string>>{"true"}));
}

TEST_F(LegacyImportAppTest, WithoutAnEarlierDatabaseANewGameBeginsAndNoFileIsMade) {
  StartCounting();
  ASSERT_TRUE(Until("OpenSceneAnimation"));
  EXPECT_EQ(beginnerTutorials, 1);
  EXPECT_EQ(UserSvr::INSTANCE->Get().level, 1);
  // SQLite by default creates a file that it is asked to open, so merely looking for an old game
  // could leave an empty database behind.
  EXPECT_FALSE(std::filesystem::exists(DefaultDb()));
}

TEST_F(LegacyImportAppTest, AMissingAchievementRowGivesANewGameAnErrorAndNoMarker) {
  std::vector<sample::Row> rows = sample::Rows(sample::Sample());
  // The other rows stay, with the sample's level 8 among them, so level 1 below shows that nothing
  // was taken over in part.
  std::erase_if(rows, [](const sample::Row& row) { return row.first == "UserAchievement"; });
  sample::WriteDb(DefaultDb(), rows);
  StartCounting();
  ASSERT_TRUE(Until("OpenSceneAnimation"));
  EXPECT_EQ(beginnerTutorials, 1);
  EXPECT_EQ(UserSvr::INSTANCE->Get().level, 1);
  EXPECT_TRUE(ErrorLogged("no row \"UserAchievement\""));
  // Unlike the bad recipe key in the next test, a missing row leaves the import unmarked.
  EXPECT_TRUE(Markers(DefaultDb()).empty());
}

TEST_F(LegacyImportAppTest, ARecipeKeyAbcLosesOnlyTheRecipesAndTheSettingNamesTheFile) {
  sample::Save save = sample::Sample();
  // Only the first recipe's key is spoiled, yet the whole recipe list is expected to be empty
  // afterwards, while the 2 materials stay.
  save.userData.mutable_formulawarehousemap(0)->set_key("abc");
  const std::filesystem::path elsewhere = root / "elsewhere" / "earlier.sqlite";
  std::filesystem::create_directories(elsewhere.parent_path());
  sample::WriteDb(elsewhere, sample::Rows(save));
  // Set before the start, because Start hands the settings to the application.
  settings.legacyDbPath = elsewhere.string();
  StartCounting();
  ReachHome();
  EXPECT_EQ(driver->Find("OpenSceneAnimation"), nullptr);
  ExpectTheSampleGame();
  EXPECT_TRUE(FormulaSvr::INSTANCE->GetList().empty());
  EXPECT_EQ(MaterialSvr::INSTANCE->GetMaterialDataList().size(), 2u);
  EXPECT_TRUE(ErrorLogged("Recovery Formula Data error"));
  // An import that lost its recipes still counts as done, and the marker goes into the file that
  // the setting names.
  EXPECT_EQ(Markers(elsewhere), (std::vector<std::optional<std::string>>{"true"}));
  EXPECT_FALSE(std::filesystem::exists(DefaultDb()));
}

}  // namespace
}  // namespace lk::test
