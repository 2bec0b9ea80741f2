// The progress windows' part of the home scene: what opens windows in answer to game events (the level-up window
// among them) lives in the scene while it runs, once.
#include "engine/scene/node.h"
#include "presentation/ui/event_window_mgr.h"
#include "screens/home_setup.h"

namespace lk {
namespace {

constexpr int kEventWindowsStep = HomeSetup::BUFFS + 5;

LK_HOME_SETUP(kEventWindowsStep, "event windows", [](Node& sceneRoot) {
  if (EventWindowMgr::INSTANCE == nullptr) {
    sceneRoot.AddChild("EventWindowMgr").AddComponent<EventWindowMgr>();
  }
});

}  // namespace
}  // namespace lk
