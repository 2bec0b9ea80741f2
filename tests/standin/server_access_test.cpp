// Login, signature and token checks, and how the server copes with what it cannot read.

#include <httplib.h>

#include <string>

#include "rules/online/server/request_signer.h"
#include "rules/online/server/url_codec.h"
#include "standin/zt_token.h"
#include "tests/standin/server_fixture.h"

namespace lk {
namespace {

using StandinAccessTest = ServerFixture;

int RawPost(const std::string& baseUrl, const std::string& path, const std::string& body,
            const std::string& type = "application/x-www-form-urlencoded") {
  httplib::Client raw(baseUrl);
  const auto result = raw.Post(path.c_str(), body, type.c_str());
  return result ? result->status : -1;
}

TEST_F(StandinAccessTest, LoginBindsTheSentGameIdUnlessAnotherAccountHoldsIt) {
  EXPECT_EQ(Login("alice", "game-a").gameId, "game-a");
  EXPECT_EQ(server->GameIdOf("alice"), "game-a");

  // Bob on Alice's device gets an id of his own, and keeps it.
  const std::string bobId = Login("bob", "game-a").gameId;
  EXPECT_FALSE(bobId.empty());
  EXPECT_NE(bobId, "game-a");
  EXPECT_EQ(Login("bob", "").gameId, bobId);

  // Alice back on the device Bob's id now names gets her own id again.
  EXPECT_EQ(Login("alice", bobId).gameId, "game-a");
  // A new device of Alice's, with an id nobody holds, is bound to her.
  EXPECT_EQ(Login("alice", "game-a2").gameId, "game-a2");

  const LoginDTO carol = Login("carol", "");
  EXPECT_EQ(carol.gameId.size(), 32u);
  EXPECT_EQ(carol.openId, "carol");
  EXPECT_FALSE(carol.token.empty());
}

TEST_F(StandinAccessTest, LoginRefusesATokenIssuedForAnotherOpenId) {
  Outcome<LoginDTO> out;
  auto [success, fail] = Into(out);
  client->ZtLogin(ZtToken::Issue("mallory", TEST_SECRET), "alice", "g", success, fail);
  EXPECT_EQ(out.calls, 1);
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.code, 401);
  EXPECT_TRUE(server->GameIdOf("alice").empty());
}

TEST_F(StandinAccessTest, SignedRequestsPassAndATamperedOneIsRefused) {
  Login("alice", "g");
  Outcome<Done> saved;
  auto [ok, fail] = Into(saved);
  client->SaveLevel(12, ok, fail);
  EXPECT_TRUE(saved.ok);
  EXPECT_EQ(server->SavedLevel("alice"), 12);

  // The level changes after signing: the signature no longer covers it.
  transport->tamper = [](std::string& body) {
    const std::size_t at = body.find("level=12");
    ASSERT_NE(at, std::string::npos);
    body.replace(at, 8, "level=99");
  };
  Outcome<Done> tampered;
  auto [ok2, fail2] = Into(tampered);
  client->SaveLevel(12, ok2, fail2);
  EXPECT_EQ(tampered.calls, 1);
  EXPECT_EQ(tampered.code, 401);
  EXPECT_EQ(server->SavedLevel("alice"), 12);

  // The same for a GET: a query value changed after signing.
  transport->tamper = [](std::string& url) { url.replace(url.find("level=3"), 7, "level=4"); };
  Outcome<UserBackupDataDTO> fetched;
  auto [ok3, fail3] = Into(fetched);
  client->GetBackupData(3, 0, ok3, fail3);
  EXPECT_EQ(fetched.code, 401);
}

TEST_F(StandinAccessTest, ValuesWithReservedCharactersSignAndArriveIntact) {
  Login("alice", "g");
  // The data text carries every awkward byte; the server must recover it exactly to verify the signature.
  const std::string data = "a b+c%d&e=f?g/h\"i'j\\k燈\n";
  Outcome<Done> saved;
  auto [ok, fail] = Into(saved);
  client->SaveBackupData(3, 4, data, 10, 2, ok, fail);
  ASSERT_TRUE(saved.ok) << saved.code << " " << saved.msg;
  EXPECT_EQ(server->Backup("alice")->data, data);
}

TEST_F(StandinAccessTest, TokenIsCheckedExceptOnLoginTimeAndConfigurationLists) {
  Outcome<GetSyncTimeDTO> time;
  auto [t1, t2] = Into(time);
  nowMs = 1767000001234;
  client->GetSyncTime(t1, t2);
  ASSERT_TRUE(time.ok && time.value);
  EXPECT_EQ(time.value->receiveTimestampMs, 1767000001234);
  EXPECT_EQ(time.value->responseTimestampMs, 1767000001234);

  Outcome<GetVersionConfigListDTO> configs;
  auto [c1, c2] = Into(configs);
  client->GetVersionConfigList("1.0.0", 0, "zelto_hw", c1, c2);
  EXPECT_TRUE(configs.ok);
  Outcome<GetAdConfigListDTO> ads;
  auto [a1, a2] = Into(ads);
  client->GetAdConfigList("1.0.0", 0, "zelto_hw", a1, a2);
  EXPECT_TRUE(ads.ok);

  Outcome<GetAllProductDTO> products;
  auto [p1, p2] = Into(products);
  client->GetProductList(p1, p2);
  EXPECT_EQ(products.code, 401);

  token = "tk-made-up";
  Outcome<Done> level;
  auto [l1, l2] = Into(level);
  client->SaveLevel(3, l1, l2);
  EXPECT_EQ(level.code, 401);
}

TEST_F(StandinAccessTest, UnknownPathsAreNotFoundAndUnsignedApiCallsUnauthorized) {
  httplib::Client raw(server->BaseUrl());
  EXPECT_EQ(raw.Get("/api/v2/nothing/here")->status, 404);
  EXPECT_EQ(RawPost(server->BaseUrl(), "/api/v2/nothing/here", "a=1"), 404);
  const auto unsigned_ = raw.Get("/api/time/sync");
  EXPECT_EQ(unsigned_->status, 401);
  EXPECT_NE(unsigned_->body.find("\"code\":401"), std::string::npos);
}

TEST_F(StandinAccessTest, MalformedRequestsGetAnErrorAndTheServerGoesOn) {
  Login("alice", "g");
  const std::string url = server->BaseUrl();
  EXPECT_EQ(RawPost(url, "/api/v2/level/save", "level=%zz"), 400);
  EXPECT_EQ(RawPost(url, "/api/v2/level/save", "level=1&level=2"), 400);
  EXPECT_EQ(RawPost(url, "/api/v2/level/save", "{\"level\":1}", "application/json"), 400);
  EXPECT_EQ(RawPost(url, "/api/v2/level/save", std::string("\0\xff=\x01", 4)), 401);

  // Signed correctly, but the level is not a number.
  ParamMap params{{"gameId", "g"}, {"level", "x7"}};
  const ParamMap auth{{"Authorization", "Bearer " + token}};
  const ParamMap headers = RequestSigner::Sign(&auth, params, "u50_zc1_ufxibgs", TEST_SECRET, 1, "subject");
  httplib::Headers sent;
  for (const auto& [key, value] : headers) {
    sent.emplace(key, value);
  }
  httplib::Client raw(url);
  const auto result = raw.Post("/api/v2/level/save", sent, UrlCodec::EncodeForm(BaseServerMgr::UrlEncode(params)),
                               "application/x-www-form-urlencoded");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 400);
  EXPECT_NE(result->body.find("level"), std::string::npos);

  Outcome<Done> level;
  auto [l1, l2] = Into(level);
  client->SaveLevel(5, l1, l2);
  EXPECT_TRUE(level.ok);
  EXPECT_EQ(server->SavedLevel("alice"), 5);

  int refused = 0;
  for (const StandinRequest& request : server->Requests()) {
    if (request.path == "/api/v2/level/save" && request.status == 400) {
      ++refused;
      EXPECT_FALSE(request.error.empty());
    }
  }
  EXPECT_EQ(refused, 4);
}

TEST_F(StandinAccessTest, OutageAnswersEveryRequestWithAnErrorAndChangesNothing) {
  Login("alice", "g");
  server->SetOutage(true);
  Outcome<Done> level;
  auto [l1, l2] = Into(level);
  client->SaveLevel(8, l1, l2);
  EXPECT_EQ(level.calls, 1);
  EXPECT_EQ(level.code, 503);
  EXPECT_FALSE(server->SavedLevel("alice").has_value());
  server->SetOutage(false);
  Outcome<Done> again;
  auto [a1, a2] = Into(again);
  client->SaveLevel(8, a1, a2);
  EXPECT_TRUE(again.ok);
}

TEST_F(StandinAccessTest, RestartKeepsAccountsTokensAndLevels) {
  Login("alice", "g");
  Outcome<Done> level;
  auto [l1, l2] = Into(level);
  client->SaveLevel(6, l1, l2);
  ASSERT_TRUE(level.ok);
  RestartServer();
  EXPECT_EQ(server->SavedLevel("alice"), 6);
  EXPECT_EQ(server->GameIdOf("alice"), "g");
  Outcome<Done> after;
  auto [a1, a2] = Into(after);
  client->SaveLevel(7, a1, a2);  // the old token still opens the door
  EXPECT_TRUE(after.ok);
  EXPECT_EQ(Login("bob", "g").gameId == "g", false);
}

}  // namespace
}  // namespace lk
