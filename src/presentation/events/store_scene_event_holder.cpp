/*
 * Defines the store scene's nine events and registers one callback that clears them all. An event
 * added to the class needs a definition here and a Clear line below; a forgotten Clear still
 * compiles and leaves that event out of the clearing.
 */
#include "presentation/events/store_scene_event_holder.h"

#include "engine/core/static_state.h"

namespace lk {

SceneDoDragEvent StoreSceneEventHolder::ON_SCENE_DO_DRAG;
StoreSceneEvent StoreSceneEventHolder::ON_SCENE_END_DRAG;
SubSceneUnlockSuccess StoreSceneEventHolder::ON_SUB_SCENE_UNLOCK_SUCCESS;
StoreSceneEvent StoreSceneEventHolder::ON_STORE_SCENE_UPGRADE;
StoreSceneEvent StoreSceneEventHolder::ON_STORE_SCENE_CHANGE_EVENT;
StoreSubSceneChangeEvent StoreSceneEventHolder::ON_STORE_SUB_SCENE_CHANGE_EVENT;
StoreSceneEvent StoreSceneEventHolder::ON_SCENE_CLEAR;
DemandUIRemoveEvent StoreSceneEventHolder::ON_GUEST_DEMAND_UI_REMOVE;
StoreSceneEvent StoreSceneEventHolder::ON_SUB_SCENE_UNLOCK_TIPS;

namespace {

// Statics of one source file are initialised from top to bottom, so the events above exist before
// the callback is handed over.
const bool REGISTERED = StaticState::Register([] {
  StoreSceneEventHolder::ON_SCENE_DO_DRAG.Clear();
  StoreSceneEventHolder::ON_SCENE_END_DRAG.Clear();
  StoreSceneEventHolder::ON_SUB_SCENE_UNLOCK_SUCCESS.Clear();
  StoreSceneEventHolder::ON_STORE_SCENE_UPGRADE.Clear();
  StoreSceneEventHolder::ON_STORE_SCENE_CHANGE_EVENT.Clear();
  StoreSceneEventHolder::ON_STORE_SUB_SCENE_CHANGE_EVENT.Clear();
  StoreSceneEventHolder::ON_SCENE_CLEAR.Clear();
  StoreSceneEventHolder::ON_GUEST_DEMAND_UI_REMOVE.Clear();
  StoreSceneEventHolder::ON_SUB_SCENE_UNLOCK_TIPS.Clear();
});

}  // namespace

}  // namespace lk
