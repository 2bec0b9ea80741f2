/*
 * Initialises each manager only where it exists and then requests "Login", so a run without sound
 * or a clock still reaches that scene.
 */
#include "app/init_scene.h"

#include "app/main_manager.h"
#include "engine/scene/component_registry.h"
#include "foundation/clock/refresh_mgr.h"
#include "presentation/media/audio_mgr.h"

namespace lk {

LK_REGISTER_COMPONENT(Init);

void Init::Start() {
  GlobalMgrInit();
  MainManager::GoLogin();
}

void Init::GlobalMgrInit() {
  if (AudioMgr::INSTANCE != nullptr) AudioMgr::INSTANCE->Init();
  if (RefreshMgr::INSTANCE != nullptr) RefreshMgr::INSTANCE->Init();
}

}  // namespace lk
