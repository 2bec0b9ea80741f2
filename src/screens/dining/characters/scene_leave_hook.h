#pragma once

#include "presentation/events/store_scene_event_holder.h"

namespace lk {

// Hears the store scene's change and its clearing for one person of the room, from Start until Stop or the
// hook's end: a guest or a waiter leaves with the scene it stands in.
class SceneLeaveHook {
 public:
  SceneLeaveHook() = default;
  SceneLeaveHook(const SceneLeaveHook&) = delete;
  SceneLeaveHook& operator=(const SceneLeaveHook&) = delete;
  ~SceneLeaveHook() { Stop(); }

  template <class P>
  void Start(P* person, void (P::*handler)()) {
    Stop();
    StoreSceneEventHolder::ON_STORE_SCENE_CHANGE_EVENT.Add(person, handler);
    StoreSceneEventHolder::ON_SCENE_CLEAR.Add(person, handler);
    owner = static_cast<const void*>(person);
  }
  void Stop();

 private:
  const void* owner = nullptr;
};

}  // namespace lk
