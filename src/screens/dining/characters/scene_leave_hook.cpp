/*
 * Ends the subscription to both scene events by their stored owner; a repeated Stop does nothing.
 */
#include "screens/dining/characters/scene_leave_hook.h"

namespace lk {

void SceneLeaveHook::Stop() {
  if (owner == nullptr) {
    return;
  }
  StoreSceneEventHolder::ON_STORE_SCENE_CHANGE_EVENT.RemoveOwner(owner);
  StoreSceneEventHolder::ON_SCENE_CLEAR.RemoveOwner(owner);
  owner = nullptr;
}

}  // namespace lk
