// The game's executable: options, settings, the data folder, the window and the loop. What it plays comes
// from the registered game (see engine/platform/game.h), so this file needs no change when scenes do.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time_source.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/fatal_error.h"
#include "engine/platform/game.h"
#include "engine/platform/game_loop.h"
#include "engine/platform/settings.h"
#include "engine/platform/startup_error.h"
#include "engine/platform/window.h"

namespace {

// Assets lie beside the executable, or in the install prefix's share of it.
std::filesystem::path AssetRoot(const char* argv0) {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", error);
  if (error) exe = std::filesystem::absolute(argv0);
  return exe.parent_path() / "assets";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App options{"Lantern Kitchen, a restaurant merge game"};
  std::string dataDir;
  std::string settingsFile;
  std::uint64_t seed = 0;
  options.add_option("--data-dir", dataDir, "where the saved game lives (default: $XDG_DATA_HOME/lantern-kitchen)");
  options.add_option("--settings", settingsFile, "a JSON file whose members override assets/settings.json");
  options.add_option("--seed", seed, "the random seed (default: from the clock)");
  CLI11_PARSE(options, argc, argv);

  try {
    lk::GameLoop::CatchSignals();
    const std::filesystem::path assets = AssetRoot(argv[0]);
    const lk::Settings settings =
        lk::Settings::Load(assets / "settings.json",
                           settingsFile.empty() ? std::nullopt : std::optional<std::filesystem::path>(settingsFile));
    lk::DataFolder data(dataDir.empty() ? lk::DataFolder::DefaultPath() : std::filesystem::path(dataDir));
    lk::Window window({});
    lk::SystemTimeSource time;
    if (seed == 0) seed = static_cast<std::uint64_t>(time.WallMs());
    const lk::GameContext context{time, assets, data.Path(), settings, seed, false};
    std::unique_ptr<lk::Game> game = lk::Game::Create(context);
    if (!game) {
      throw lk::StartupError("This build holds no game to start.");
    }
    lk::GameLoop loop(game->GetEngine(), window);
    loop.Run();
    game->Quit();
    game.reset();
  } catch (const lk::StartupError& error) {
    lk::ShowFatalError(error.what());
    return 1;
  } catch (const std::exception& error) {
    lk::ShowFatalError(std::string("The game stopped at start-up: ") + error.what());
    return 1;
  }
  return 0;
}
