#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lk {

class Engine;
class StandinHost;
class StandinSdk;

struct StandinWorldOptions {
  // The stand-ins' own folder: the server's database and the device-id file.
  std::filesystem::path dataFolder;
  // The folder of the stand-in server's data files (products, redeem codes, offered tables).
  std::filesystem::path catalogFolder;
  std::string appSecret;
  // An outside game server; empty starts the stand-in server on a free loopback port.
  std::string serverUrl;
  // An outside report server; empty means the stand-in's, which then runs even beside an outside game server.
  std::string reportUrl;
  // The stand-ins' "now", in milliseconds since 1970.
  std::function<std::int64_t()> clock;
};

// Everything that stands in for the world outside the game: the game and report servers (unless an outside one
// is named), the device-id store and the publisher's SDK. The game reaches them only through the two URLs and
// the SDK bridge's device side, Call.
class StandinWorld {
 public:
  explicit StandinWorld(StandinWorldOptions options);
  ~StandinWorld();
  StandinWorld(const StandinWorld&) = delete;
  StandinWorld& operator=(const StandinWorld&) = delete;

  std::string ServerUrl() const;
  std::string ReportUrl() const;
  // The SDK, on the game's engine; it sends its messages through `send`. Detach before the engine goes.
  void Attach(Engine& engine, std::function<void(const std::string&, const std::string&, const std::string&)> send,
              std::function<void()> quitApp);
  void Detach();
  std::string Call(const std::string& className, const std::string& method, const std::vector<std::string>& args);

  StandinSdk* Sdk() const { return sdk.get(); }
  // Null with an outside game server.
  StandinHost* Host() const { return serverRunning && options.serverUrl.empty() ? host.get() : nullptr; }

 private:
  StandinWorldOptions options;
  std::unique_ptr<StandinHost> host;
  std::unique_ptr<StandinSdk> sdk;
  bool serverRunning = false;
};

}  // namespace lk
