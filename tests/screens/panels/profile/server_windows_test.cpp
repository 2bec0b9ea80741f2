// The redeem-code and reset windows against the stand-in game server over real HTTP.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "engine/net/http_client.h"
#include "rules/backup/backup_data_recovery_svr.h"
#include "rules/backup/redeem_reward_encoder.h"
#include "rules/online/server/http_server_mgr.h"
#include "rules/online/server/http_util.h"
#include "rules/records/service/svr_links.h"
#include "screens/panels/profile/redeem_code_reward_window.h"
#include "screens/panels/profile/redeem_code_window.h"
#include "screens/panels/profile/reset_data_window.h"
#include "standin/standin_game_server.h"
#include "standin/zt_token.h"
#include "tests/screens/panels/panels_env.h"

namespace lk::test {
namespace {

// The server options, the client's Init and the login token must be given this same value, or the
// two sides would not agree.
constexpr const char* SECRET = "Q7l2Qy7nOv6Rs2Bj3Ta3Fi3Xl5Bq3Hp4";
// The account the test logs in as, and the key under which the server's backup is looked up after
// a reset.
constexpr const char* OPENID = "player-1";

// Codes of the test's own: one for coins and diamonds, one holding a kind of item the game cannot grant.
constexpr const char* CODES = R"([
  {"code": "LANTERN", "rewards": [{"id": 0, "type": 1, "number": 50}, {"id": 0, "type": 0, "number": 10000}],
   "maxUses": -1, "oncePerAccount": false, "expiresAtMs": 0},
  {"code": "MIXED", "rewards": [{"id": 0, "type": 0, "number": 500}, {"id": 3, "type": 9, "number": 1}],
   "maxUses": -1, "oncePerAccount": false, "expiresAtMs": 0}
])";

// Runs the server, the HTTP client and the game in one process. Requests are started by taps and
// completed by http->Finish, so a test has to call Finish before it looks at a result.
class ServerWindowsTest : public PanelsEnv {
 protected:
  void SetUp() override {
    PanelsEnv::SetUp();
    // The server begins at the game's time but keeps its own copy, so a test can move one clock
    // without the other.
    serverNow = nowMs;
    // The catalogue files are written before the server starts, so they are in place whenever it
    // reads them.
    TempDir::Write(dir.path / "catalog/redeem_codes.json", CODES);
    TempDir::Write(dir.path / "catalog/products.json", "[]");
    StandinServerOptions options;
    options.dataFolder = dir.path / "server";
    options.catalogFolder = dir.path / "catalog";
    options.appSecret = SECRET;
    // Reads serverNow at each call, so a change made in the middle of a test takes effect on the
    // next answer.
    options.clock = [this] { return serverNow.load(); };
    options.rewardEncoder = EncodeRedeemReward;
    server = std::make_unique<StandinGameServer>(std::move(options));
    server->Start();
  }
  // Users go before what they use: util was built on a reference to *http, and client shares util,
  // so http must outlive both. The base fixture is torn down last.
  void TearDown() override {
    backup.reset();
    client.reset();
    util.reset();
    http.reset();
    server.reset();
    PanelsEnv::TearDown();
  }
  // The home screen, logged in to the server with the backup service beside it.
  void StartOnline() {
    Start();
    http = std::make_unique<HttpClient>();
    util = std::make_shared<HttpUtil>(*http);
    ServerClientEnvironment environment;
    environment.gameId = [] { return std::string("login-id"); };
    environment.gameVersion = "1.0.0";
    environment.nowMs = [this] { return nowMs; };
    environment.randomString = [](int length) { return std::string(static_cast<std::size_t>(length), 'q'); };
    // Looks the token up when asked instead of copying it now; at this point the login has not
    // happened and the member is still empty.
    environment.token = [this] { return token; };
    client = std::make_unique<HttpServerMgr>(util, std::move(environment));
    client->Init(server->BaseUrl(), SECRET);
    client->ZtLogin(
        ZtToken::Issue(OPENID, SECRET), OPENID, "login-id",
        [this](std::optional<LoginDTO> login) { token = login ? login->token : ""; }, nullptr);
    // The login callback has to run before the token is checked. A failed login stores an empty
    // token, which stops the test on the next line.
    http->Finish(5);
    ASSERT_FALSE(token.empty());
    // The same id as the one given to the client and the login, so the device and the account
    // agree.
    SvrLinks::Get().deviceGameId = [] { return std::string("login-id"); };
    backup = std::make_unique<BackupDataRecoverySvr>();
  }
  // Enters a code through the pointer and waits for the answer. An entry window that is already
  // open is used again; otherwise a new one is shown. On return the grant, the reward window or
  // the toast can be checked.
  void Redeem(const std::string& code) {
    auto* window = Window<RedeemCodeWindow>();
    if (window == nullptr) {
      window = WindowMgr::INSTANCE->Show<RedeemCodeWindow>();
      Wait(0.4);
    }
    ASSERT_NE(window, nullptr);
    // The field is tapped first so that the typed text goes into it.
    Tap("inputText");
    ASSERT_TRUE(driver->Type(code));
    Tap("confirmButton");
    http->Finish(5);
    Wait(0.4);
  }
  // Does nothing when no reward window shows, so it can be called after a refused code too.
  void CloseRewardWindow() {
    if (Visible("RedeemCodeRewardWindow")) {
      Tap("receiveBtn");
      Wait(0.4);
    }
  }

  // Atomic because the server's clock callback may read it from another thread while the test
  // changes it.
  std::atomic<std::int64_t> serverNow{0};
  std::unique_ptr<StandinGameServer> server;
  std::unique_ptr<HttpClient> http;
  std::shared_ptr<HttpUtil> util;
  std::unique_ptr<HttpServerMgr> client;
  std::unique_ptr<BackupDataRecoverySvr> backup;
  std::string token;
};

TEST_F(ServerWindowsTest, AValidCodeIsGrantedAndShownAndAnUnknownOneGrantsNothing) {
  StartOnline();
  // The purse is read before redeeming, so the checks compare differences and do not depend on
  // what a new game starts with.
  const int coins = game->userSvr.GetCoin();
  const int diamonds = game->userSvr.GetDiamond();
  Redeem("LANTERN");
  EXPECT_EQ(game->userSvr.GetCoin(), coins + 10000);
  EXPECT_EQ(game->userSvr.GetDiamond(), diamonds + 50);
  ASSERT_TRUE(Visible("RedeemCodeRewardWindow"));
  EXPECT_TRUE(Visible("reward1"));
  EXPECT_FALSE(Visible("reward2"));
  // The entry window stays for the next code.
  CloseRewardWindow();
  ASSERT_NE(Window<RedeemCodeWindow>(), nullptr);

  WindowMgr::INSTANCE->Show<RedeemCodeWindow>();
  // Redeem would type into a window that is still open. Closing it and waiting makes the next code
  // start in a fresh one.
  Window<RedeemCodeWindow>()->Close();
  Wait(0.5);
  Redeem("NOSUCHCODE");
  EXPECT_EQ(ToastText(), Lookup("invalid_redeem_code"));
  EXPECT_FALSE(Visible("RedeemCodeRewardWindow"));
  EXPECT_EQ(game->userSvr.GetCoin(), coins + 10000);
}

// Both refusals are made by the game after the server has answered. MIXED lists 500 coins before
// the item that cannot be granted, so granting while reading the list would already have changed
// the purse.
TEST_F(ServerWindowsTest, AnAnswerWithAnUngrantableItemOrAFarOffTimeGrantsNothing) {
  StartOnline();
  const int coins = game->userSvr.GetCoin();
  Redeem("MIXED");
  EXPECT_EQ(game->userSvr.GetCoin(), coins);  // not even the coins that came first
  EXPECT_EQ(ToastText(), Lookup("invalid_redeem_code"));
  EXPECT_FALSE(Visible("RedeemCodeRewardWindow"));

  // The server's clock a minute ahead of ours: the answer is refused.
  serverNow = nowMs + 60000;
  // LANTERN has no use limit and is not bound to one use per account, so the clock, 60000 ms off
  // against the ten seconds allowed, is what refuses it.
  Window<RedeemCodeWindow>()->Close();
  Wait(0.5);
  Redeem("LANTERN");
  EXPECT_EQ(game->userSvr.GetCoin(), coins);
  EXPECT_FALSE(Visible("RedeemCodeRewardWindow"));
}

TEST_F(ServerWindowsTest, AFailedRemovalLosesNothingAndASuccessfulOneWipesAndQuitsTwoSecondsLater) {
  StartOnline();
  game->userSvr.IncreaseCoin(4321);
  // Writes the record out now, so that there is a stored user.json for the failed reset to leave
  // alone.
  ASSERT_TRUE(game->mainSvr.FlushMarked());
  ASSERT_NE(WindowMgr::INSTANCE->Show<ResetDataWindow>(), nullptr);
  Wait(0.4);

  // With the server down the removal request fails, and the local data must then stay.
  server->Stop();
  Tap("confirmButton");
  http->Finish(5);
  Wait(0.1);
  EXPECT_EQ(ToastText(), Lookup("reset_data_fail"));
  EXPECT_NE(Stored("Service/user.json"), "<none>");
  // Longer than the two seconds a successful reset waits before quitting, so a quit scheduled by
  // mistake would have shown by now.
  Wait(2.5);
  EXPECT_FALSE(engine->QuitRequested());
  // One more coin must still reach the store: a failed reset may not leave saving switched off.
  game->userSvr.IncreaseCoin(1);
  EXPECT_TRUE(game->mainSvr.FlushMarked());
  EXPECT_NE(Stored("Service/user.json").find(std::to_string(game->userSvr.GetCoin())), std::string::npos);

  server->Start();
  // The address is handed over again because the restarted server may listen on a different one.
  client->Init(server->BaseUrl(), SECRET);
  // The same window takes the second try; the failure did not close it.
  Tap("confirmButton");
  http->Finish(5);
  Wait(0.1);
  EXPECT_EQ(ToastText(), Lookup("reset_data_success"));
  EXPECT_EQ(Stored("Service/user.json"), "<none>");
  EXPECT_FALSE(server->Backup(OPENID).has_value());
  // Saving is off: nothing comes back before the quit.
  game->userSvr.IncreaseCoin(1);
  game->mainSvr.FlushMarked();
  EXPECT_EQ(Stored("Service/user.json"), "<none>");
  // With the 0.1 s above this makes about 1.9 s, just short of the two seconds; the 0.4 s below
  // passes them.
  Wait(1.8);
  EXPECT_FALSE(engine->QuitRequested());
  Wait(0.4);
  EXPECT_TRUE(engine->QuitRequested());

  // The next start is a new game.
  backup.reset();
  // Objects go before the state they use, and the store is shut down after the game. TearDown
  // resets these pointers again, which does nothing once they are empty.
  client.reset();
  driver.reset();
  engine.reset();
  window.reset();
  game.reset();
  LocalStorageUtil::Shutdown();
  StaticState::ResetAll();
  WallClock::SetSources([this] { return nowMs; }, [](std::int64_t) { return 8 * 3600; });
  // The same data folder as before, so the new game reads exactly what the wipe left behind.
  LocalStorageUtil::Init(dir.path / "data", SERVICE_TEST_KEYS);
  game = std::make_unique<ServicesGame>();
  game->Start();
  EXPECT_EQ(game->userSvr.GetLevel(), 1);
  // The new game's own purse, with no trace of the coins added above.
  EXPECT_EQ(game->userSvr.GetCoin(), 2000);
  EXPECT_TRUE(game->timeFilterSvr.IsFirstTimePlay());
}

}  // namespace
}  // namespace lk::test
