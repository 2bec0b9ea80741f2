#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lk {

class Engine;
class TimeSource;
struct Settings;

// What the executable and playtest hand to the game they start.
struct GameContext {
  const TimeSource& time;
  std::filesystem::path assetRoot;
  std::filesystem::path dataDir;
  const Settings& settings;
  std::uint64_t seed = 1;
  bool playtest = false;
};

// A running game: it owns the engine and everything in it. The executable and playtest create the one
// registered with the highest rank (the application registers itself above the engine's own scene player),
// play frames on its engine, call Quit once when the player quits, and then destroy it.
class Game {
 public:
  virtual ~Game() = default;
  virtual Engine& GetEngine() = 0;
  // Called once when quitting, while everything is still alive.
  virtual void Quit();
  // What playtest's `ui` reports: the current scene's name and the windows open, in order of opening.
  virtual std::string SceneName() const { return ""; }
  virtual std::vector<std::string> OpenWindows() const { return {}; }

  using Factory = std::function<std::unique_ptr<Game>(const GameContext&)>;
  static bool Register(std::string name, int rank, Factory factory);
  // The registered game of the highest rank.
  static std::unique_ptr<Game> Create(const GameContext& context);
};

// The engine's own game: it plays the scene "scenes/first" (or another given in LK_FIRST_SCENE), so that the
// executable opens a window with a scene before any application exists.
class SceneGame : public Game {
 public:
  SceneGame(const GameContext& context, std::string scene);
  ~SceneGame() override;
  Engine& GetEngine() override { return *engine; }
  std::string SceneName() const override { return scene; }

 private:
  std::unique_ptr<Engine> engine;
  std::string scene;
};

}  // namespace lk

#define LK_REGISTER_GAME(name, rank, factory) \
  static const bool LK_REGISTER_CONCAT(lkRegisteredGame, __LINE__) = ::lk::Game::Register(name, rank, factory)
