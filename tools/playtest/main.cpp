// playtest: runs the game with no window and simulated time, and plays it by a script of commands, one
// answer of JSON per command on standard output.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time_source.h"
#include "engine/net/http_client.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/game.h"
#include "engine/platform/settings.h"
#include "engine/platform/startup_error.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/testing/play_driver.h"
#include "failing_disk.h"
#include "play_command.h"
#include "standin_control.h"

namespace {

constexpr const char* kClockFile = "playtest-clock";
constexpr double kRequestWaitSeconds = 10.0;

// Follows the link to the running program, so the assets are found whatever the working directory
// is. If that fails the path is empty, and `assets` is then looked up from the working directory.
std::filesystem::path ExecutableDir() {
  std::error_code error;
  return std::filesystem::canonical("/proc/self/exe", error).parent_path();
}

std::filesystem::path NewTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "playtest-XXXXXX").string();
  // mkdtemp replaces the six X's in place and creates the folder, so the string must be writable
  // and holds the final name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw lk::StartupError("No temporary data folder can be made.");
  }
  return pattern;
}

// A data folder the tool made for itself goes when the run ends well; after a failure it stays, with its log,
// and its path goes to standard error.
class OwnTempFolder {
 public:
  void Own(std::filesystem::path made) { path = std::move(made); }
  void Keep() { keep = true; }
  void RemoveNow() {
    // Empty when the user gave --data-dir, so a folder the tool did not make is never removed.
    if (path.empty()) return;
    if (keep) {
      std::fprintf(stderr, "playtest: the data and the log stay in %s\n", path.c_str());
    } else {
      // The error code form does not throw on a failed removal, which matters because the
      // destructor also comes through here.
      std::error_code error;
      std::filesystem::remove_all(path, error);
    }
    // Makes a second call do nothing, so an explicit removal and the destructor can both run.
    path.clear();
  }
  ~OwnTempFolder() { RemoveNow(); }

 private:
  std::filesystem::path path;
  bool keep = false;
};

// The option, else LK_STANDIN_DIR, else `standin` inside the data folder. The stand-ins and the clock file use
// the same folder, so that a new data folder with an old stand-in folder is a reinstall.
std::filesystem::path StandinFolder(const std::string& option, const std::filesystem::path& data) {
  if (!option.empty()) return option;
  const char* fromEnvironment = std::getenv("LK_STANDIN_DIR");
  // A variable that is set but empty counts as unset.
  if (fromEnvironment != nullptr && fromEnvironment[0] != '\0') return fromEnvironment;
  return data / "standin";
}

std::int64_t RealNowMs() { return lk::SystemTimeSource().WallMs(); }

std::int64_t LastEnd(const std::filesystem::path& standinDir) {
  std::ifstream in(standinDir / kClockFile);
  std::int64_t ms = 0;
  in >> ms;
  return ms;
}

void SaveEnd(const std::filesystem::path& standinDir, std::int64_t ms) {
  std::error_code error;
  std::filesystem::create_directories(standinDir, error);
  std::ofstream(standinDir / kClockFile) << ms << "\n";
}

// Prints one answer. A success carries the time and then the command's own keys, where a key named
// `ok` or `now` would replace the one set here; a null `extra` adds none. The ordered type keeps
// `ok` first, and std::endl flushes so that a program driving the tool can read each answer before
// sending its next line.
void Answer(bool ok, std::int64_t now, const nlohmann::json& extra, const std::string& error) {
  nlohmann::ordered_json line{{"ok", ok}};
  if (ok) {
    line["now"] = now;
    for (const auto& [key, value] : extra.items()) line[key] = value;
  } else {
    line["error"] = error;
  }
  // What the game logged may hold bytes that a server sent, which need not be UTF-8.
  std::cout << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
}

// Keeps the line's rest untouched beside its words. For `a  b` the words are `a` and `b`, while
// `rest` still has both spaces, which commands that take a text need.
lk::PlayArgs Split(const std::string& rest) {
  lk::PlayArgs args;
  args.rest = rest;
  std::istringstream in(rest);
  std::string word;
  while (in >> word) args.words.push_back(word);
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App options{"playtest: plays the game by a script"};
  options.footer(
      "Commands, one to a line, each answered by a line of JSON: wait S, until NAME [S], tap TARGET, drag TARGET "
      "TARGET [S], type TEXT, back, away S, ui, doc KEY, put KEY JSON, shot FILE, sdk ..., server up|down, requests, "
      "problems, stats S, monkey STEPS [SEED], state (what the services hold, unsaved), fault KIND [PATH] [SKIP] "
      "[COUNT] "
      "(drop, error, late, garbage or none: the stand-in server's next answers go wrong), disk full|ok, quit, kill, "
      "restart (quits and starts again on the same data), and bot LEVEL "
      "[MINUTES] or bot scene N [MINUTES] (plays as a free player by taps and drags until that level or restaurant; "
      "answers the game minutes at which each level and restaurant was reached).");
  std::string dataDir;
  std::string standinDir;
  std::string settingsFile;
  std::string scene;
  std::uint64_t seed = 1;
  // Negative means that no time was given.
  std::int64_t now = -1;
  std::string script;
  bool diskFull = false;
  options.add_option("--data-dir", dataDir, "the device's data; use it again for a restart");
  options.add_option("--standin-dir", standinDir, "the stand-ins' data");
  options.add_option("--settings", settingsFile, "settings laid over assets/settings.json");
  options.add_option("--seed", seed, "the random seed");
  options.add_option("--now", now, "the wall clock at the start, in milliseconds since 1970");
  options.add_option("--scene", scene, "a scene file to play instead of the game");
  options.add_flag("--disk-full", diskFull, "the store's disk is full from the start, until `disk ok`");
  options.add_option("SCRIPT", script, "commands, one to a line (default: standard input)");
  CLI11_PARSE(options, argc, argv);

  // A zone set by the caller is kept; otherwise UTC makes local times the same on each machine.
  // The locale below is overwritten in any case, while the audio driver, like the zone, yields to
  // the caller's.
  if (std::getenv("TZ") == nullptr) setenv("TZ", "UTC", 1);
  tzset();
  setenv("LANG", "zh_TW.UTF-8", 1);
  setenv("LC_ALL", "zh_TW.UTF-8", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);

  // One failed command makes this false for the rest of the run. It decides the exit code and
  // whether a temporary folder is kept.
  bool allOk = true;
  // Declared outside the try block so that the handlers can mark it to be kept, and so that it is
  // removed only after the game and the other objects inside the block are gone.
  OwnTempFolder tempFolder;
  try {
    const std::filesystem::path data = dataDir.empty() ? NewTempFolder() : std::filesystem::path(dataDir);
    if (dataDir.empty()) tempFolder.Own(data);
    const std::filesystem::path standin = StandinFolder(standinDir, data);
    lk::StandinControl::UseFolder(standin);
    std::filesystem::create_directories(data);
    lk::Log::ToFile((data / "playtest.log").string());
    // Time must not run backwards for data saved earlier. If the last run waited its way to
    // 5000000 and the real clock says 4000000, this one starts at 5000000. An explicit --now skips
    // the comparison.
    if (now < 0) now = std::max(RealNowMs(), LastEnd(standin));
    const std::filesystem::path assets = ExecutableDir() / "assets";
    const lk::Settings settings =
        lk::Settings::Load(assets / "settings.json",
                           settingsFile.empty() ? std::nullopt : std::optional<std::filesystem::path>(settingsFile));
    lk::DataFolder folder(data);
    lk::Window window({.title = "playtest", .offscreen = true});
    // Declared before the game and the driver, which use it and are therefore destroyed first. It
    // also lives through a restart, so the clock carries on.
    lk::ManualTimeSource time(now);
    const lk::GameContext context{time, assets, folder.Path(), settings, seed, true};
    // A scene file of its own (the gallery) is played by the engine alone, whatever game this build holds.
    auto startGame = [&]() -> std::unique_ptr<lk::Game> {
      std::unique_ptr<lk::Game> game =
          scene.empty() ? lk::Game::Create(context)
                        : std::make_unique<lk::SceneGame>(context, std::filesystem::absolute(scene).string());
      if (!game) throw lk::StartupError("This build holds no game to play.");
      lk::Engine& engine = game->GetEngine();
      // Each new game gets its own renderer, bound to its engine's assets, while the one window is
      // shared across restarts.
      engine.AttachRenderer(std::make_unique<lk::Renderer>(window.RendererHandle(), engine.GetAssets()));
      return game;
    };
    if (diskFull) {
      if (!lk::FailingDisk::Install()) throw lk::StartupError("the failing disk could not be put under the store");
      // Set before the first game starts, so that even the store's opening writes meet the full
      // disk.
      lk::FailingDisk::SetFull(true);
    }
    std::unique_ptr<lk::Game> game = startGame();
    // Open requests are answered before the next frame, so that a script plays the same way every time.
    auto drive = [&time](lk::Game& played) {
      auto driver = std::make_unique<lk::PlayDriver>(played.GetEngine(), time);
      // The hook holds a reference to this game's engine, so a driver must not step frames after
      // its game is gone.
      driver->betweenFrames = [&engine = played.GetEngine()] {
        if (engine.Http().Pending() > 0) engine.Http().Finish(kRequestWaitSeconds);
      };
      return driver;
    };
    std::unique_ptr<lk::PlayDriver> driver = drive(*game);

    std::ifstream file;
    if (!script.empty()) {
      file.open(script);
      if (!file) throw lk::StartupError("The script " + script + " cannot be read.");
    }
    std::istream& in = script.empty() ? std::cin : file;
    std::string line;
    bool ended = false;
    while (!ended && std::getline(in, line)) {
      // Blank lines and lines starting with # are skipped without an answer. `  tap 10,20 ` is
      // trimmed at both ends, then split at its first space into the name `tap` and the rest
      // `10,20`.
      const std::size_t start = line.find_first_not_of(" \t\r");
      if (start == std::string::npos || line[start] == '#') continue;
      line = line.substr(start);
      while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
      const std::size_t space = line.find(' ');
      const std::string name = line.substr(0, space);
      const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
      const lk::PlayCommands::Command* command = lk::PlayCommands::Find(name);
      if (command == nullptr) {
        Answer(false, 0, {}, "unknown command " + name);
        // An unknown command does not stop the script, but the run will end with exit code 1.
        allOk = false;
        continue;
      }
      // Built anew for each line, so it refers to the current game and driver even after a restart
      // has replaced them.
      lk::PlayContext context2{*driver, *game};
      try {
        const nlohmann::json extra = (*command)(context2, Split(rest));
        // The time is read after the command has run, so it includes the simulated seconds the
        // command used.
        Answer(true, time.WallMs(), extra, "");
      } catch (const std::exception& error) {
        Answer(false, 0, {}, error.what());
        allOk = false;
      }
      if (context2.killRequested) {
        SaveEnd(standin, time.WallMs());
        if (!allOk) tempFolder.Keep();
        tempFolder.RemoveNow();
        std::fflush(nullptr);
        std::_Exit(allOk ? 0 : 1);
      }
      if (context2.restartRequested) {
        // The same device and stand-ins, as when the player starts the game again a moment later.
        driver.reset();
        // Comes after the driver is dropped, as the driver and its hook refer to this game's
        // engine.
        game->Quit();
        SaveEnd(standin, time.WallMs());
        // Destroyed before startGame runs. Assigning the new game directly would build it while
        // the old one still existed, with both on the same data folder.
        game.reset();
        game = startGame();
        driver = drive(*game);
      }
      ended = context2.quitRequested;
    }
    if (!ended) {
      // Adds one last answer that has only `ok` and `now`. After a `quit` command it is left out,
      // since that command has been answered already.
      Answer(true, time.WallMs(), {}, "");  // the end of input is a quit
    }
    // Done inside the try block, so that an exception thrown while quitting is reported and keeps
    // the data like any other failure.
    game->Quit();
    SaveEnd(standin, time.WallMs());
    game.reset();
  } catch (const lk::StartupError& error) {
    std::fprintf(stderr, "playtest: %s\n", error.what());
    tempFolder.Keep();
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "playtest: %s\n", error.what());
    // Returning runs the folder's destructor, which sees the mark, leaves the data and prints
    // where it is.
    tempFolder.Keep();
    return 1;
  }
  // Failed commands are answered, not thrown out of the loop, so the run reaches this point
  // normally and the folder must be marked here.
  if (!allOk) tempFolder.Keep();
  return allOk ? 0 : 1;
}
