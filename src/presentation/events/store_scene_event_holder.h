#pragma once

#include <glm/vec2.hpp>

#include "engine/events/event.h"

namespace lk {

class GuestDemandUI;

class SceneDoDragEvent : public Event<glm::vec2> {};
class StoreSceneEvent : public Event<> {};
class SubSceneUnlockSuccess : public Event<int> {};
class StoreSubSceneChangeEvent : public Event<int> {};
class DemandUIRemoveEvent : public Event<GuestDemandUI&> {};

// The dining room's scenes and rooms: drags of the view, unlocks, upgrades and changes of the room shown.
class StoreSceneEventHolder {
 public:
  static SceneDoDragEvent ON_SCENE_DO_DRAG;
  static StoreSceneEvent ON_SCENE_END_DRAG;
  static SubSceneUnlockSuccess ON_SUB_SCENE_UNLOCK_SUCCESS;
  static StoreSceneEvent ON_STORE_SCENE_UPGRADE;
  static StoreSceneEvent ON_STORE_SCENE_CHANGE_EVENT;
  static StoreSubSceneChangeEvent ON_STORE_SUB_SCENE_CHANGE_EVENT;
  static StoreSceneEvent ON_SCENE_CLEAR;
  static DemandUIRemoveEvent ON_GUEST_DEMAND_UI_REMOVE;
  static StoreSceneEvent ON_SUB_SCENE_UNLOCK_TIPS;

  StoreSceneEventHolder() = delete;
};

}  // namespace lk
