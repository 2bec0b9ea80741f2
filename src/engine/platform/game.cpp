/*
 * Keeps the games that can be started in a table sorted by rank and creates the one at its end.
 * Registrations run as static initialisers, and the scene player registers here with rank 0, so a
 * game of higher rank takes its place.
 */
#include "engine/platform/game.h"

#include <cstdlib>
#include <map>

#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"

namespace lk {
namespace {

struct Entry {
  std::string name;
  Game::Factory factory;
};

// Built on first use, so that a registration from another source file finds the table whatever
// order the static initialisers run in.
std::map<int, Entry>& Registry() {
  static std::map<int, Entry> registry;
  return registry;
}

LK_REGISTER_GAME("scene", 0, [](const GameContext& context) -> std::unique_ptr<Game> {
  const char* scene = std::getenv("LK_FIRST_SCENE");
  return std::make_unique<SceneGame>(context, scene != nullptr && scene[0] != '\0' ? scene : "scenes/first");
});

}  // namespace

void Game::Quit() { GetEngine().NotifyQuit(); }

// A second game of the same rank replaces the first. The result exists so that LK_REGISTER_GAME
// can initialise a constant with the call.
bool Game::Register(std::string name, int rank, Factory factory) {
  Registry()[rank] = {std::move(name), std::move(factory)};
  return true;
}

std::unique_ptr<Game> Game::Create(const GameContext& context) {
  auto& registry = Registry();
  if (registry.empty()) {
    return nullptr;
  }
  return registry.rbegin()->second.factory(context);
}

SceneGame::SceneGame(const GameContext& context, std::string sceneName)
    : engine(std::make_unique<Engine>(context.time, context.assetRoot, context.seed)), scene(std::move(sceneName)) {
  if (scene.ends_with(".xml")) {
    engine->Templates().BuildSceneFile(scene, engine->GetWorld().SceneRoot());
  } else {
    engine->Templates().BuildScene(scene, engine->GetWorld().SceneRoot());
  }
}

// Defined here because deleting the engine needs its complete type, which the header only
// declares.
SceneGame::~SceneGame() = default;

}  // namespace lk
