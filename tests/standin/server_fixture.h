#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "rules/online/server/http_server_mgr.h"
#include "standin/standin_game_server.h"
#include "tests/standin/loopback_transport.h"

namespace lk {

inline constexpr const char* TEST_SECRET = "Q7w2Lk9pZr4Tx8Vm1Nc6Hb3Jd5Fg0Sa2";

// How one client call ended; `calls` shows that exactly one callback ran.
template <class T>
struct Outcome {
  int calls = 0;
  bool ok = false;
  std::optional<T> value;
  int code = 0;
  std::string msg;
};

struct Done {};

// A stand-in server in a fresh folder with a clock the test sets, and the game's own client talking to it.
class ServerFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void StartServer();
  void RestartServer();

  // Logs `openid` in with a valid publisher token and keeps the server's token for later requests.
  LoginDTO Login(const std::string& openid, const std::string& gameId);

  template <class T>
  static auto Into(Outcome<T>& out) {
    return std::make_pair(
        [&out](std::optional<T> value) {
          ++out.calls;
          out.ok = true;
          out.value = std::move(value);
        },
        [&out](int code, const std::string& msg) {
          ++out.calls;
          out.code = code;
          out.msg = msg;
        });
  }
  static auto Into(Outcome<Done>& out) {
    return std::make_pair(
        [&out] {
          ++out.calls;
          out.ok = true;
        },
        [&out](int code, const std::string& msg) {
          ++out.calls;
          out.code = code;
          out.msg = msg;
        });
  }

  std::filesystem::path folder;
  std::atomic<std::int64_t> nowMs{1767000000000};
  std::unique_ptr<StandinGameServer> server;
  std::shared_ptr<LoopbackTransport> transport;
  std::unique_ptr<HttpServerMgr> client;
  std::string deviceGameId = "device0000000000000000000000000a";
  std::string token;
  int subjects = 0;
  RedeemRewardEncoder rewardEncoder;
};

}  // namespace lk
