/*
 * Runs the whole app from start to home scene and checks what a first start, a restart, an
 * unreachable server and a malformed login lead to. The tests steer it through the fixture: Start
 * or Restart, then Until or InHome to wait for a screen, then taps by node name and a look at the
 * requests sent. OddLoginServer stands in for the game server where a particular login answer is
 * needed.
 */
#include <httplib.h>

#include <thread>

#include "app/startup_hooks.h"
#include "foundation/storage/local_storage_util.h"
#include "rules/records/profile/time_filter_svr.h"
#include "rules/records/profile/user_svr.h"
#include "tests/app/app_fixture.h"

namespace lk::test {
namespace {

TEST_F(AppFixture, AFreshStartPlaysTheStoryAndTheNextStartReturns) {
  Start();
  ASSERT_TRUE(Until("OpenSceneAnimation"));
  EXPECT_TRUE(MainManager::IsHomeScene());
  EXPECT_TRUE(Sent("/api/v2/auth/zt/login"));
  EXPECT_TRUE(Sent("/api/v2/trade/order/list/paySuccess"));
  EXPECT_TRUE(Sent("/k72/s/ul"));
  const std::string gameId = UserSvr::INSTANCE->Get().gameId;
  EXPECT_FALSE(gameId.empty());
  // A few seconds of play, so that the play time (and with it this start) is stored.
  driver->Wait(3.0);

  Restart();
  ASSERT_TRUE(InHome());
  // Gives the story some frames in which to appear, so that not finding it means something.
  driver->Frames(10);
  EXPECT_EQ(driver->Find("OpenSceneAnimation"), nullptr);
  EXPECT_FALSE(TimeFilterSvr::INSTANCE->IsFirstTimePlay());
  EXPECT_EQ(UserSvr::INSTANCE->Get().gameId, gameId);
}

TEST_F(AppFixture, WithTheServerDownTheEnterButtonRetriesFromTheFailedStep) {
  Start();
  world->Host()->Stop();
  ASSERT_TRUE(Until("enterGameBtn"));
  EXPECT_FALSE(MainManager::IsHomeScene());
  // A second tap while the server is still down fails again, and the button comes back.
  driver->Tap(driver->PointOf("enterGameBtn"));
  ASSERT_TRUE(Until("enterGameBtn"));
  world->Host()->Start();
  driver->Tap(driver->PointOf("enterGameBtn"));
  EXPECT_TRUE(Until("OpenSceneAnimation"));
}

TEST_F(AppFixture, AFirstPlayImportsBeforeAnyPaidOrderIsSettled) {
  std::vector<std::string> order;
  Start();
  // Set after Start, which is early enough: the import runs later, while Until waits. The hook
  // records whether the paid orders had already been asked for at that moment, so a wrong order
  // shows up in the text.
  StartupHooks::legacyRecoveryAllData = [&] {
    order.push_back(Sent("/api/v2/trade/order/list/paySuccess") ? "import after orders" : "import");
  };
  ASSERT_TRUE(Until("OpenSceneAnimation"));
  EXPECT_EQ(order, std::vector<std::string>{"import"});
  driver->Wait(3.0);
  Restart();
  // A different text, so that a second import would show up as an extra entry.
  StartupHooks::legacyRecoveryAllData = [&] { order.push_back("import again"); };
  ASSERT_TRUE(InHome());
  EXPECT_EQ(order, std::vector<std::string>{"import"});
}

// A game server that answers every request with the same login text.
class OddLoginServer {
 public:
  explicit OddLoginServer(std::string loginBody) {
    server.Post("/api/v2/auth/zt/login",
                [body = std::move(loginBody)](const httplib::Request&, httplib::Response& res) {
                  res.set_content(body, "application/json");
                });
    // Only the login POST gets the text under test; a GET for any path gets a plain success with
    // empty data.
    server.Get(".*", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"code":0,"msg":"ok","data":{}})", "application/json");
    });
    // Binding comes before the thread starts, so the port is known and Url is valid as soon as the
    // constructor returns.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
  }
  ~OddLoginServer() {
    // stop makes listen_after_bind return, which lets the join finish. Without the join,
    // destroying a running std::thread would end the process.
    server.stop();
    thread.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

 private:
  httplib::Server server;
  std::thread thread;
  int port = 0;
};

TEST_F(AppFixture, ALoginWithoutAGameIdFailsAndKeepsTheSavedGame) {
  Start();
  ASSERT_TRUE(Until("OpenSceneAnimation"));
  Stop();
  // Both answers report code 0, so the failure must come from the missing game id: once it is
  // empty, once there is no data at all.
  for (const char* body : {R"({"code":0,"msg":"ok","data":{"gameId":"","token":"t"}})", R"({"code":0,"msg":"ok"})"}) {
    SCOPED_TRACE(body);
    OddLoginServer odd(body);
    settings.serverUrl = odd.Url();
    world.reset();
    Start();
    ASSERT_TRUE(Until("enterGameBtn"));
    EXPECT_FALSE(MainManager::IsHomeScene());
    const std::optional<std::string> user = LocalStorageUtil::LoadStr("Service/user.json");
    EXPECT_TRUE(user.has_value());
    // The app stops before odd leaves scope at the end of the round, so it does not outlive its
    // server.
    Stop();
  }
}

}  // namespace
}  // namespace lk::test
