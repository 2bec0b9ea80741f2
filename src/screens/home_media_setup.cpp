#include "engine/scene/node.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/media/object_mgr.h"
#include "presentation/media/texture_mgr.h"
#include "screens/home_setup.h"

namespace lk {
namespace {

// The media managers every screen of the home scene draws with: pools, sprites by the game's naming rules and
// effects. The home scene keeps them when the application has not made them already.
LK_HOME_SETUP(HomeSetup::MEDIA, "media", [](Node& sceneRoot) {
  if (ObjectMgr::INSTANCE == nullptr) {
    sceneRoot.AddChild("ObjectMgr").AddComponent<ObjectMgr>();
  }
  if (TextureMgr::INSTANCE == nullptr) {
    sceneRoot.AddChild("TextureMgr").AddComponent<TextureMgr>();
  }
  if (EffectMgr::INSTANCE == nullptr) {
    sceneRoot.AddChild("EffectMgr").AddComponent<EffectMgr>();
  }
});

}  // namespace
}  // namespace lk
