// The game's own transport over the engine's HTTP client, against the stand-in server on loopback.

#include "rules/online/server/http_util.h"

#include <map>
#include <memory>
#include <string>

#include "engine/net/http_client.h"
#include "rules/online/server/url_codec.h"
#include "rules/online/server/web_request_callback.h"
#include "standin/zt_token.h"
#include "tests/standin/server_fixture.h"

namespace lk {
namespace {

// Runs the client over HttpUtil and a real HttpClient. Answers arrive only while the test drives
// the HttpClient, which it does with Finish, so the checks on an outcome belong after that call.
class HttpUtilTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    http = std::make_unique<HttpClient>();
    util = std::make_shared<HttpUtil>(*http);
    // The fixture's client gives way to one over the real transport.
    ServerClientEnvironment environment;
    // These functions read the fixture's fields whenever the client asks, so a test changes the
    // game, the clock or the token for later requests just by assigning the field.
    environment.gameId = [this] { return deviceGameId; };
    environment.gameVersion = "1.0.0";
    environment.nowMs = [this] { return nowMs.load(); };
    // A fixed text in place of a random one keeps requests repeatable: length 4 gives qqqq.
    environment.randomString = [](int length) { return std::string(static_cast<std::size_t>(length), 'q'); };
    environment.token = [this] { return token; };
    client.reset();
    client = std::make_unique<HttpServerMgr>(util, std::move(environment));
    client->Init(server->BaseUrl() + "/", TEST_SECRET);
  }

  // Users go before what they use: the client shares the transport, and the transport was built on
  // a reference to the HttpClient. The base fixture follows last.
  void TearDown() override {
    client.reset();
    util.reset();
    http.reset();
    ServerFixture::TearDown();
  }

  std::unique_ptr<HttpClient> http;
  std::shared_ptr<HttpUtil> util;
};

TEST_F(HttpUtilTest, SignedRequestsTravelOverRealHttpAndAnswerInALaterPoll) {
  Outcome<LoginDTO> login;
  auto [l1, l2] = Into(login);
  client->ZtLogin(ZtToken::Issue("alice", TEST_SECRET), "alice", "game-a", l1, l2);
  EXPECT_EQ(login.calls, 0);  // never inside the call
  ASSERT_TRUE(http->Finish(5));
  ASSERT_EQ(login.calls, 1);
  ASSERT_TRUE(login.value) << login.code << " " << login.msg;
  // Stored in the fixture, from where the environment hands it to the client for the requests
  // below.
  token = login.value->token;

  // Escaped text followed by a raw ampersand, equals sign, space and percent sign. It comes back
  // unchanged only if it is encoded and decoded exactly once on its way.
  const std::string framed = UrlCodec::Escape("ab+/cd==") + "&x= y%";
  Outcome<Done> saved;
  auto [s1, s2] = Into(saved);
  // The length of 6 is not that of framed, which is longer. It is expected back just as it was
  // sent.
  client->SaveBackupData(4, 2, framed, 6, 1, s1, s2);
  ASSERT_TRUE(http->Finish(5));
  ASSERT_TRUE(saved.ok) << saved.code << " " << saved.msg;

  Outcome<UserBackupDataDTO> fetched;
  auto [f1, f2] = Into(fetched);
  client->GetBackupData(1, 0, f1, f2);
  ASSERT_TRUE(http->Finish(5));
  ASSERT_TRUE(fetched.value);
  EXPECT_EQ(fetched.value->data, framed);
  EXPECT_EQ(fetched.value->length, 6);

  Outcome<Done> refused;
  auto [r1, r2] = Into(refused);
  token = "tk-unknown";
  client->SaveLevel(2, r1, r2);
  ASSERT_TRUE(http->Finish(5));
  EXPECT_EQ(refused.calls, 1);
  EXPECT_EQ(refused.code, 401);
}

TEST_F(HttpUtilTest, NoAnswerAndErrorStatusesEndInOneFailure) {
  // Without callbacks the result object itself keeps the outcome, and the test reads its fields.
  auto notFound = std::make_shared<WebRequestResult>(nullptr, nullptr);
  util->Get(server->BaseUrl() + "/api/v2/missing", nullptr, notFound, nullptr, 5);
  ASSERT_TRUE(http->Finish(5));
  EXPECT_TRUE(notFound->Done);
  EXPECT_FALSE(notFound->Success);
  EXPECT_EQ(notFound->HttpCode, 404);
  EXPECT_EQ(notFound->Content, "");

  // With the server down there is no HTTP status at all, so the failure carries code 0 and a
  // message, unlike the 404 above.
  server->Stop();
  Outcome<GetSyncTimeDTO> down;
  auto [d1, d2] = Into(down);
  client->GetSyncTime(d1, d2);
  ASSERT_TRUE(http->Finish(5));
  EXPECT_EQ(down.calls, 1);
  EXPECT_EQ(down.code, 0);
  EXPECT_FALSE(down.msg.empty());
}

TEST_F(HttpUtilTest, MultipleGetDownloadsInTurnAndLeavesFailuresOut) {
  std::map<std::string, std::string> bodies;
  int calls = 0;
  // An empty list is answered inside the call, with an empty map and no need for Finish.
  util->MultipleGet({}, [&](const std::map<std::string, std::string>& got) {
    ++calls;
    bodies = got;
  });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(bodies.empty());

  const std::string table = server->BaseUrl() + "/standin/config/0";
  const std::string missing = server->BaseUrl() + "/standin/config/9";
  const std::string report = server->BaseUrl() + "/k72/s/check";
  util->MultipleGet({table, missing, report}, [&](const std::map<std::string, std::string>& got) {
    ++calls;
    bodies = got;
  });
  ASSERT_TRUE(http->Finish(5));
  EXPECT_EQ(calls, 2);
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(bodies.at(table), "[{\"id\": 1, \"price\": 1}]\n");
  EXPECT_TRUE(bodies.contains(report));
  // One after another: the report came after the table's request had ended.
  const auto requests = server->Requests();
  // The failed download was tried as well: it is missing from the map but present among the three
  // requests.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[2].path, "/k72/s/check");
}

TEST_F(HttpUtilTest, AnswersForAGoneTransportAreDropped) {
  int calls = 0;
  auto result = std::make_shared<WebRequestResult>([&](const std::string&) { ++calls; },
                                                   [&](int, const std::string&) { ++calls; });
  util->Get(server->BaseUrl() + "/api/time/sync", nullptr, result, nullptr, 5);
  // The client goes first because it shares the transport. While it lived, resetting util would
  // not destroy the transport, and the answer could still arrive.
  client.reset();
  util.reset();
  http->Finish(1);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace lk
