#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace lk {

class Game;
class PlayDriver;

// What a command may use: the driver, the game, and the process's own switches.
struct PlayContext {
  PlayDriver& driver;
  Game& game;
  bool quitRequested = false;
  bool killRequested = false;
  bool restartRequested = false;
};

// A command's words after its name, and the rest of its line as written (for `type`).
struct PlayArgs {
  std::vector<std::string> words;
  std::string rest;

  const std::string& At(std::size_t index, const char* what) const;
  double Number(std::size_t index, const char* what, double fallback) const;
};

// A failed command: its message becomes the answer's "error".
struct PlayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// playtest's commands by name. Each returns the members it adds to its answer; a file registers its own with
// LK_PLAY_COMMAND, so a new command needs no edit elsewhere.
class PlayCommands {
 public:
  using Command = std::function<nlohmann::json(PlayContext&, const PlayArgs&)>;
  static bool Register(std::string name, Command command);
  static const Command* Find(std::string_view name);
};

}  // namespace lk

#define LK_PLAY_CONCAT2(a, b) a##b
#define LK_PLAY_CONCAT(a, b) LK_PLAY_CONCAT2(a, b)
#define LK_PLAY_COMMAND(name, ...) \
  static const bool LK_PLAY_CONCAT(lkPlayCommand, __LINE__) = ::lk::PlayCommands::Register(name, __VA_ARGS__)
