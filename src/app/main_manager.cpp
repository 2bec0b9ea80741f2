/*
 * Keeps one manager across scene loads and routes each scene change through GoToScene. The first
 * object to wake takes `instance`; a later one logs an error and goes no further. GoToScene
 * records the name before loading, so CUR_SCENE can run ahead of the scene on screen.
 */
#include "app/main_manager.h"

#include "engine/core/engine.h"
#include "engine/core/static_state.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "foundation/util/log.h"

namespace lk {

LK_REGISTER_COMPONENT(MainManager);

namespace {
const bool kReset = StaticState::Register([] { MainManager::Reset(); });
}  // namespace

void MainManager::Awake() {
  if (instance != nullptr) {
    Log::Error("repeated instance");
    return;
  }
#ifdef NDEBUG
  if (!keepReleaseLog) Log::SetEnabled(false);
#endif
  instance = this;
  // Built with the long-lived objects it already survives scene loads; one placed in a scene moves there.
  World* world = GetNode().GetWorld();
  if (world != nullptr && !world->PersistentRoot().IsAncestorOf(GetNode())) GetNode().KeepOnSceneLoad();
}

void MainManager::OnDestroy() {
  // A duplicate turned away in Awake can be destroyed too, and it must not clear the pointer to
  // the manager in use.
  if (instance == this) instance = nullptr;
}

void MainManager::Init() {
  if (instance == nullptr) GoInit();
}

void MainManager::GoToScene(const std::string& sceneName) {
  CUR_SCENE = sceneName;
  Log::Info("MainManager.GoToScene:{0}", sceneName);
  Engine& engine = Engine::Get();
  engine.Templates().LoadScene("scenes/" + sceneName, engine.GetWorld());
}

void MainManager::QuitApp() {
  if (Engine::INSTANCE != nullptr) Engine::INSTANCE->RequestQuit();
}

void MainManager::Reset() {
  instance = nullptr;
  CUR_SCENE.reset();
}

}  // namespace lk
