// The backup over real HTTP against the stand-in server: uploads on level-up and quit, restore, removal.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/net/http_client.h"
#include "foundation/events/refresh_event_holder.h"
#include "foundation/storage/base64_util.h"
#include "foundation/storage/local_storage_util.h"
#include "rules/online/server/http_server_mgr.h"
#include "rules/online/server/http_util.h"
#include "rules/online/server/url_codec.h"
#include "standin/standin_game_server.h"
#include "standin/zt_token.h"
#include "tests/rules/backup/backup_env.h"

namespace lk::test {
namespace {

// Given to the server and the client and used to issue the login token; all three have to agree
// for the login to be accepted.
constexpr const char* SECRET = "Q7l2Qy7nOv6Rs2Bj3Ta3Fi3Xl5Bq3Hp4";
constexpr const char* OPENID = "player-1";

// Runs the server inside the test and connects the game's real client to it. The server stays up
// while client and game are taken down and built again, as with a device that lost its data.
class BackupServerTest : public BackupEnv {
 protected:
  void SetUp() override {
    BackupEnv::SetUp();
    // Copied once: moving nowMs later does not move the server's clock.
    serverNow = nowMs;
    StandinServerOptions options;
    options.dataFolder = dir.path / "server";
    options.catalogFolder = std::filesystem::path(LK_SOURCE_DIR) / "tests/standin/fixtures";
    options.appSecret = SECRET;
    options.clock = [this] { return serverNow.load(); };
    server = std::make_unique<StandinGameServer>(std::move(options));
    server->Start();
  }
  void TearDown() override {
    // The client goes before the server it talks to, and the base class comes last.
    Disconnect();
    server.reset();
    BackupEnv::TearDown();
  }
  // The game's client over the engine's HTTP client, logged in.
  void ConnectClient() {
    http = std::make_unique<HttpClient>();
    util = std::make_shared<HttpUtil>(*http);
    ServerClientEnvironment environment;
    environment.gameId = [] { return std::string("login-id"); };
    environment.gameVersion = "1.0.0";
    // The client reads the same clock as the server, so their times cannot drift apart.
    environment.nowMs = [this] { return serverNow.load(); };
    environment.randomString = [](int length) { return std::string(static_cast<std::size_t>(length), 'q'); };
    // Reads the member on each call, so the token stored by the login callback below is used from
    // then on.
    environment.token = [this] { return token; };
    client = std::make_unique<HttpServerMgr>(util, std::move(environment));
    client->Init(server->BaseUrl(), SECRET);
    bool done = false;
    client->ZtLogin(
        ZtToken::Issue(OPENID, SECRET), OPENID, "login-id",
        [&](std::optional<LoginDTO> login) {
          token = login ? login->token : "";
          done = true;
        },
        [&](int, const std::string&) { done = true; });
    // Drives the request to its end here, without frames. Both callbacks set done, and a refused
    // login leaves the token empty, so the assertion needs both.
    http->Finish(5);
    ASSERT_TRUE(done && !token.empty());
  }
  void Disconnect() {
    // Taken down in the reverse order of building: the client uses the util, which was built on
    // the HTTP client.
    client.reset();
    util.reset();
    http.reset();
  }
  // Empty as long as the server keeps no backup for this player.
  std::optional<StandinBackup> Held() { return server->Backup(OPENID); }

  // Atomic because the clock callback may be called from a thread other than the test's.
  std::atomic<std::int64_t> serverNow{0};
  std::unique_ptr<StandinGameServer> server;
  std::unique_ptr<HttpClient> http;
  std::shared_ptr<HttpUtil> util;
  std::unique_ptr<HttpServerMgr> client;
  std::string token;
};

TEST_F(BackupServerTest, ALevelGainedUploadsAndAFreshStoreComesBackFromTheServer) {
  Start();
  ConnectClient();
  game->userSvr.IncreaseExp(100);  // level 2
  http->Finish(5);
  std::optional<StandinBackup> held = Held();
  ASSERT_TRUE(held);
  EXPECT_EQ(held->level, 2);
  // The server keeps the text as it was sent, escaped for a URL, so it is unescaped before the
  // base64 is decoded. The length counts the decoded bytes.
  const std::optional<std::string> bytes = Base64Util::Decode(UrlCodec::Unescape(held->data));
  ASSERT_TRUE(bytes);
  EXPECT_EQ(held->length, static_cast<int>(bytes->size()));
  EXPECT_EQ(held->version, std::to_string(game->userSvr.GetDataVersion()));

  game->userSvr.IncreaseExp(250);  // level 4, experience 50: one upload for each level
  http->Finish(5);
  // These changes come after the last level upload, so only the upload on pausing can bring them
  // to the server.
  game->dishSvr.IncreaseInventory(2, 9);
  game->userSvr.IncreaseCoin(321);
  RefreshEventHolder::ON_GAME_PAUSE.Raise();
  FoundationPorts::backupAllDataToServer();  // the clock's pause: event, time, upload
  http->Finish(5);
  ASSERT_EQ(Held()->level, 4);
  // Remembered before the loss; the restored game must have the same amount.
  const int coins = game->userSvr.GetCoin();

  // The store is lost; the start-up asks with what it has (nothing) and restores the answer.
  Disconnect();
  backup.reset();
  // The game goes before the static state and the store are shut down, and both are set up again
  // before anything is asked of the server.
  game.reset();
  StaticState::ResetAll();
  LocalStorageUtil::Shutdown();
  nowMs += MINUTE;
  LocalStorageUtil::Init(dir.path / "data", SERVICE_TEST_KEYS);
  LocalStorageUtil::RemovePrefix("Service/");
  WallClock::SetSources([this] { return nowMs; }, [](std::int64_t) { return 8 * 3600; });
  Connect();
  ConnectClient();
  bool fetched = false;
  // Asked before StartGame: the services read their documents when the game starts, so the restore
  // has to have written them by then.
  backup->GetServerBackupData(
      0, 0,
      [&](const UserBackupDataDTO* answer) {
        fetched = true;
        backup->RecoveryNewestBackupDataIfNeed(answer);
      },
      nullptr);
  http->Finish(5);
  ASSERT_TRUE(fetched);
  StartGame();
  EXPECT_EQ(game->userSvr.GetLevel(), 4);
  EXPECT_EQ(game->userSvr.GetCoin(), coins);
  EXPECT_EQ(game->dishSvr.GetInventoryCnt(2), 9);
  EXPECT_FALSE(game->timeFilterSvr.IsFirstTimePlay());
  EXPECT_TRUE(reports.empty());

  // Removing the server's copy leaves a new game for the next fresh start.
  bool removed = false;
  backup->RemoveServerBackupData([&] { removed = true; }, nullptr);
  http->Finish(5);
  EXPECT_TRUE(removed);
  EXPECT_FALSE(Held());
}

TEST_F(BackupServerTest, NothingIsUploadedOutsideTheHomeSceneOrWhileSavingIsOff) {
  Start();
  ConnectClient();
  homeScene = false;
  FoundationPorts::backupAllDataToServer();
  // Gaining a level is the other way to start an upload, and it must stay silent outside the home
  // scene too.
  game->userSvr.IncreaseExp(100);
  http->Finish(5);
  EXPECT_FALSE(Held());
  homeScene = true;
  game->mainSvr.DisableSaveData();
  FoundationPorts::backupAllDataToServer();
  http->Finish(5);
  EXPECT_FALSE(Held());
  game->mainSvr.EnableSaveData();
  // The same call now succeeds, which shows that the two conditions held the earlier uploads back
  // and not a broken connection.
  FoundationPorts::backupAllDataToServer();
  http->Finish(5);
  EXPECT_TRUE(Held());
}

TEST_F(BackupServerTest, AQuitUploadIsDrivenToItsEndWithoutFramesAndAStoppedServerEndsItInTime) {
  Start();
  ConnectClient();
  game->userSvr.IncreaseCoin(777);
  FoundationPorts::backupAllDataToServer();
  EXPECT_TRUE(http->Finish(5));  // what quitting does: no frame follows
  ASSERT_TRUE(Held());

  server->Stop();
  ServiceLog log;
  game->userSvr.IncreaseExp(100);
  const auto started = std::chrono::steady_clock::now();
  http->Finish(5);
  // Five seconds are allowed for finishing, plus one of slack for a slow machine.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(6));
  EXPECT_TRUE(log.Has(LogLevel::WARNING, "Backup Data requestFail"));
  EXPECT_EQ(game->userSvr.GetLevel(), 2);  // play goes on
}

TEST_F(BackupServerTest, AnUnreadableServerBackupLeavesTheLocalGameAndIsReportedOnce) {
  Start();
  // Gives the local game something of its own to lose.
  game->userSvr.IncreaseCoin(55);
  SaveEverything();
  const std::vector<std::string> before = CarriedDocuments();
  ConnectClient();
  for (const std::string& data : {std::string("not*base64"), std::string()}) {
    // The first value is the level. At 40 it is far above the local game, so the backup looks
    // worth restoring and fails only on its data.
    server->PutBackup(OPENID, StandinBackup{40, 0, data, 0, "2"});
    reports.clear();
    backup->GetServerBackupData(
        0, 0, [&](const UserBackupDataDTO* answer) { backup->RecoveryNewestBackupDataIfNeed(answer); }, nullptr);
    http->Finish(5);
    EXPECT_EQ(reports, std::vector<std::string>{"backupDataRecoverySvr/doRecoveryData"}) << data;
    EXPECT_EQ(CarriedDocuments(), before) << data;
  }
}

TEST_F(BackupServerTest, AfterABackupThatCouldNotBeRestoredTheNewGameIsNeverUploadedOverIt) {
  Start();
  ConnectClient();
  // A level below the one the player is about to gain, so that the server itself would take the upload.
  server->PutBackup(OPENID, StandinBackup{1, 5, "not*base64", 0, "2"});
  backup->GetServerBackupData(
      0, 0, [&](const UserBackupDataDTO* answer) { backup->RecoveryNewestBackupDataIfNeed(answer); }, nullptr);
  http->Finish(5);
  // The failed restore itself puts the hold on uploads.
  EXPECT_TRUE(backup->AreUploadsHeld());
  // Both ways to upload are tried. Level 2 is above the stored level 1, so without the hold the
  // unreadable backup would be replaced.
  game->userSvr.IncreaseExp(100);
  FoundationPorts::backupAllDataToServer();
  http->Finish(5);
  ASSERT_TRUE(Held());
  EXPECT_EQ(Held()->data, "not*base64");
  EXPECT_EQ(Held()->level, 1);
}

}  // namespace
}  // namespace lk::test
