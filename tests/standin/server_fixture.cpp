#include "tests/standin/server_fixture.h"

#include <unistd.h>

#include "standin/zt_token.h"

namespace lk {

void ServerFixture::SetUp() {
  static int counter = 0;
  folder = std::filesystem::temp_directory_path() /
           ("lk-standin-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
  std::filesystem::remove_all(folder);
  StartServer();
  transport = std::make_shared<LoopbackTransport>();
  ServerClientEnvironment environment;
  environment.gameId = [this] { return deviceGameId; };
  environment.gameVersion = "1.0.0";
  environment.nowMs = [this] { return nowMs.load(); };
  environment.randomString = [this](int length) {
    std::string text = "s" + std::to_string(++subjects);
    text.resize(static_cast<std::size_t>(length), 'x');
    return text;
  };
  environment.token = [this] { return token; };
  client = std::make_unique<HttpServerMgr>(transport, std::move(environment));
  client->Init(server->BaseUrl(), TEST_SECRET);
}

void ServerFixture::TearDown() {
  client.reset();
  server.reset();
  std::filesystem::remove_all(folder);
}

void ServerFixture::StartServer() {
  StandinServerOptions options;
  options.dataFolder = folder / "server";
  options.catalogFolder = std::filesystem::path(LK_SOURCE_DIR) / "tests/standin/fixtures";
  options.appSecret = TEST_SECRET;
  options.clock = [this] { return nowMs.load(); };
  options.rewardEncoder = rewardEncoder;
  server = std::make_unique<StandinGameServer>(std::move(options));
  server->Start();
}

void ServerFixture::RestartServer() {
  server.reset();
  StartServer();
  client->Init(server->BaseUrl(), TEST_SECRET);
}

LoginDTO ServerFixture::Login(const std::string& openid, const std::string& gameId) {
  Outcome<LoginDTO> out;
  auto [success, fail] = Into(out);
  client->ZtLogin(ZtToken::Issue(openid, TEST_SECRET), openid, gameId, success, fail);
  EXPECT_TRUE(out.ok) << out.code << " " << out.msg;
  if (!out.ok || !out.value) {
    return {};
  }
  token = out.value->token;
  return *out.value;
}

}  // namespace lk
