// The game's executable: options, settings, the data folder, the window and the loop, and the stand-ins for
// the world outside the game: the game server (unless the settings name one) and the publisher's SDK.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/application.h"
#include "app/main_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time_source.h"
#include "engine/platform/asset_root.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/fatal_error.h"
#include "engine/platform/game.h"
#include "engine/platform/game_loop.h"
#include "engine/platform/settings.h"
#include "engine/platform/startup_error.h"
#include "engine/platform/window.h"
#include "engine/scene/component_registry.h"
#include "foundation/util/fix_screen_util.h"
#include "rules/online/sdk/native_bridge.h"
#include "standin/standin_world.h"

namespace {

// The game with its stand-ins: they start before it and stop after it, and the SDK goes before the engine.
class GameWithStandins : public lk::Game {
 public:
  // The world is built first because the application needs its addresses. The call handler
  // captures this, so the object has to stay where it was created.
  explicit GameWithStandins(const lk::GameContext& context) : world(Options(context)) {
    lk::AppOutside outside{world.ServerUrl(), world.ReportUrl(),
                           [this](const std::string& cls, const std::string& method,
                                  const std::vector<std::string>& args) { return world.Call(cls, method, args); }};
    app = std::make_unique<lk::Application>(context, std::move(outside));
    // Attached only now, since it needs the engine that the application owns.
    world.Attach(
        app->GetEngine(),
        [](const std::string& receiver, const std::string& method, const std::string& text) {
          lk::NativeBridge::Deliver(receiver, method, text);
        },
        [] { lk::MainManager::QuitApp(); });
  }
  ~GameWithStandins() override {
    // Detaching comes while the engine still exists; only then is the application destroyed.
    world.Detach();
    app.reset();
  }
  lk::Engine& GetEngine() override { return app->GetEngine(); }
  void Quit() override { app->Quit(); }

 private:
  static lk::StandinWorldOptions Options(const lk::GameContext& context) {
    lk::StandinWorldOptions options;
    options.dataFolder = context.dataDir / "standin";
    options.catalogFolder = context.assetRoot / "standin";
    options.appSecret = context.settings.appSecret;
    options.serverUrl = context.settings.serverUrl;
    options.reportUrl = context.settings.reportUrl;
    // The clock keeps a plain pointer and not the context, so the time source has to outlive the
    // world.
    const lk::TimeSource* time = &context.time;
    options.clock = [time] { return time->WallMs(); };
    return options;
  }

  // Declared before the application, so it is built before it and destroyed after it.
  lk::StandinWorld world;
  std::unique_ptr<lk::Application> app;
};

LK_REGISTER_GAME("lantern-kitchen", 20, [](const lk::GameContext& context) -> std::unique_ptr<lk::Game> {
  // The caller owns the new game through the returned pointer.
  return std::make_unique<GameWithStandins>(context);
});

// Sets up one run in order of dependence: assets, settings, data folder, window, time, then the
// game that uses them. Locals are destroyed in reverse, so the window and the time source outlive
// the game. The result is the exit code of the process.
int Run(int argc, char** argv) {
  CLI::App options{"Lantern Kitchen, a restaurant merge game"};
  std::string dataDir;
  std::string settingsFile;
  std::uint64_t seed = 0;
  std::string scene;
  options.add_option("--data-dir", dataDir, "where the saved game lives (default: $XDG_DATA_HOME/lantern-kitchen)");
  options.add_option("--settings", settingsFile, "a JSON file whose members override assets/settings.json");
  options.add_option("--seed", seed, "the random seed (default: from the clock)");
  options.add_option("--scene", scene, "play one scene (a resource path or an .xml file) with the engine alone");
  // This macro returns from Run by itself after a parse error or a request for help, before a
  // window or folder is set up.
  CLI11_PARSE(options, argc, argv);

  try {
    lk::GameLoop::CatchSignals();
    const std::filesystem::path assets = lk::AssetRoot::OfThisExecutable(argv[0]);
    const lk::Settings settings =
        lk::Settings::Load(assets / "settings.json",
                           settingsFile.empty() ? std::nullopt : std::optional<std::filesystem::path>(settingsFile));
    lk::DataFolder data(dataDir.empty() ? lk::DataFolder::DefaultPath() : std::filesystem::path(dataDir));
    lk::Window window({.icon = assets / "icon" / "lantern-kitchen.png"});
    // A window wider than a phone's gets the pad's backgrounds.
    lk::FixScreenUtil::screenSize = [&window] { return window.Size(); };
    lk::SystemTimeSource time;
    // 0 stands for "not given", so an explicit --seed 0 also takes the clock.
    if (seed == 0) seed = static_cast<std::uint64_t>(time.WallMs());
    const lk::GameContext context{time, assets, data.Path(), settings, seed, false};
    std::unique_ptr<lk::Game> game =
        scene.empty() ? lk::Game::Create(context) : std::make_unique<lk::SceneGame>(context, scene);
    if (!game) {
      throw lk::StartupError("This build holds no game to start.");
    }
    lk::GameLoop loop(game->GetEngine(), window);
    loop.Run();
    // Quit runs while the game is whole; the reset then destroys it with the window and the time
    // source still alive.
    game->Quit();
    game.reset();
    // The stored function refers to the local window, so after a normal run it is cleared before
    // the window goes out of scope.
    lk::FixScreenUtil::screenSize = nullptr;
  } catch (const lk::StartupError& error) {
    lk::ShowFatalError(error.what());
    return 1;
  } catch (const std::exception& error) {
    lk::ShowFatalError(std::string("The game stopped at start-up: ") + error.what());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Run handles the standard exceptions of its own try block. What arrives here was thrown outside
  // that block, by one of its handlers, or is not derived from std::exception.
  try {
    return Run(argc, argv);
  } catch (...) {
    // Reporting a start-up error failed too: say the least that can still be said.
    std::fputs("lantern-kitchen: the game could not start\n", stderr);
    return 1;
  }
}
