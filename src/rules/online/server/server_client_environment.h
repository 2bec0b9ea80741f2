#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace lk {

// What the server client reads from the rest of the game for every request. The wiring fills it: the device
// game id, the application's version and platform, the game's "now" and its random texts, and the login token.
struct ServerClientEnvironment {
  std::function<std::string()> gameId;
  std::string gameVersion;
  std::string gamePlatform = "Android";
  bool isIPad = false;
  std::function<std::int64_t()> nowMs;
  std::function<std::string(int)> randomString;
  std::function<std::string()> token;
};

}  // namespace lk
