#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/game.h"
#include "engine/platform/settings.h"
#include "rules/online/sdk/native_bridge.h"

namespace lk {

class Engine;
class ReportServerMgr;
class SoundSwitchStore;
struct AppParts;

// What lies outside the game and is handed to it: the two servers' base URLs (no trailing slash) and the device
// side of the SDK bridge. The settings' URLs serve when these are empty.
struct AppOutside {
  std::string serverUrl;
  std::string reportUrl;
  NativeBridge::CallHandler nativeCall;
};

// The running game. It owns everything, the engine first and last: the tables, the services, the clients, the
// SDK facade and the objects that live through every scene, and nothing of it outlives it. Destroying one and
// building the next in the same process is a restart. It starts in "Init"; the scenes do the rest.
class Application : public Game {
 public:
  Application(const GameContext& context, AppOutside outside);
  ~Application() override;

  static Application& Get();
  static Application* INSTANCE;

  Engine& GetEngine() override;
  // Saves, sends what is pending and waits for it (at most five seconds in all), while everything is alive.
  void Quit() override;
  std::string SceneName() const override;
  std::vector<std::string> OpenWindows() const override;

  // The steps of the login scene's one-time set-up that need what only the application holds.
  void InitClients();
  void InitStore();
  void UpdateConfigCopies(std::function<void()> done);
  void LoadTables();
  SoundSwitchStore* SoundSwitches();
  // Null until the clients are set up.
  ReportServerMgr* Reports();

  const Settings& GetSettings() const { return settings; }
  const std::string& ServerUrl() const { return outside.serverUrl; }
  const std::string& ReportUrl() const { return outside.reportUrl; }
  const std::filesystem::path& DataDir() const { return dataDir; }

 private:
  Settings settings;
  AppOutside outside;
  std::filesystem::path dataDir;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<AppParts> parts;
};

}  // namespace lk
