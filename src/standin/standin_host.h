#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace lk {

class StandinGameServer;
class StandinUuidStorage;

struct StandinHostOptions {
  // The stand-ins' own folder, apart from the game's data: the server's database and the device-id file.
  std::filesystem::path dataFolder;
  // The data files of products, redeem codes and offered tables.
  std::filesystem::path catalogFolder;
  // 0 picks a free loopback port.
  int port = 0;
  // The signing secret of the settings: 32 letters and digits.
  std::string appSecret;
  // Milliseconds since 1970; defaults to the system clock.
  std::function<std::int64_t()> clock;
  // Frames a redeem code's reward as the game reads it (see StandinServerOptions::rewardEncoder).
  std::function<std::string(const std::string&, std::int64_t)> rewardEncoder;
};

// Starts and stops what stands in for the world outside the game: the game server with the report server on the
// same port, and the device-id store. The game reaches the servers only through the URLs given here.
class StandinHost {
 public:
  // Throws std::invalid_argument when the secret is not 32 letters and digits.
  explicit StandinHost(StandinHostOptions options);
  ~StandinHost();
  StandinHost(const StandinHost&) = delete;
  StandinHost& operator=(const StandinHost&) = delete;

  // Throws with a clear message when the server cannot start.
  void Start();
  void Stop();

  std::string ServerUrl() const;
  std::string ReportUrl() const;
  StandinGameServer& GameServer() { return *gameServer; }
  StandinUuidStorage& UuidStorage() { return *uuidStorage; }

 private:
  std::unique_ptr<StandinGameServer> gameServer;
  std::unique_ptr<StandinUuidStorage> uuidStorage;
};

}  // namespace lk
