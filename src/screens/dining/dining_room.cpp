/*
 * Builds the dining room and starts its managers, either through the four home set-up steps
 * registered at the bottom or in one go through Init. Only BuildRoom creates anything; the other
 * steps initialise a manager that already has an INSTANCE and pass over one that has none. Both
 * ways go through InitRoomAndView and keep the same order.
 */
#include "screens/dining/dining_room.h"

#include "engine/core/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/media/object_mgr.h"
#include "presentation/media/texture_mgr.h"
#include "screens/dining/characters/guest_mgr.h"
#include "screens/dining/characters/waiter_mgr.h"
#include "screens/dining/orders/demand_mgr.h"
#include "screens/dining/room/home_camera_mgr.h"
#include "screens/dining/room/store_scene.h"
#include "screens/home_setup.h"

namespace lk {

namespace {
constexpr const char* TEMPLATE = "Prefab/Home/StoreScene/DiningRoom";

// The managers that the room's rewards and windows need and that no earlier step of the home scene made.
void EnsureSharedManagers(Node& sceneRoot) {
  if (ObjectMgr::INSTANCE == nullptr) {
    sceneRoot.AddChild("ObjectMgr").AddComponent<ObjectMgr>();
  }
  if (TextureMgr::INSTANCE == nullptr) {
    sceneRoot.AddChild("TextureMgr").AddComponent<TextureMgr>();
  }
  if (EffectMgr::INSTANCE == nullptr) {
    sceneRoot.AddChild("EffectMgr").AddComponent<EffectMgr>();
  }
}

void BuildRoom(Node& sceneRoot) {
  // The shared managers come before the template, so the room's components can already find them.
  EnsureSharedManagers(sceneRoot);
  // A room that is already there is kept, so no second one is laid over it, but its Init still
  // runs below.
  if (StoreScene::INSTANCE == nullptr) {
    Engine::Get().Templates().Instantiate(TEMPLATE, sceneRoot);
  }
  DiningRoom::InitRoomAndView();
}

void InitOrders(Node&) {
  if (DemandMgr::INSTANCE != nullptr) {
    DemandMgr::INSTANCE->Init();
  }
}
void InitGuests(Node&) {
  if (GuestMgr::INSTANCE != nullptr) {
    GuestMgr::INSTANCE->Init();
  }
}
void InitWaiters(Node&) {
  if (WaiterMgr::INSTANCE != nullptr) {
    WaiterMgr::INSTANCE->GameInit();
  }
}
}  // namespace

void DiningRoom::InitRoomAndView() {
  // The store goes first because the camera's view lies over the rooms.
  if (StoreScene::INSTANCE != nullptr) {
    StoreScene::INSTANCE->Init();
  }
  if (HomeCameraMgr::INSTANCE != nullptr) {
    HomeCameraMgr::INSTANCE->Init();
  }
}

void DiningRoom::Init() {
  // Nothing is instantiated on this path: with no StoreScene in place the room step is simply
  // passed over.
  InitRoomAndView();
  if (DemandMgr::INSTANCE != nullptr) {
    DemandMgr::INSTANCE->Init();
  }
  if (GuestMgr::INSTANCE != nullptr) {
    GuestMgr::INSTANCE->Init();
  }
  if (WaiterMgr::INSTANCE != nullptr) {
    WaiterMgr::INSTANCE->GameInit();
  }
}

LK_HOME_SETUP(HomeSetup::DINING_ROOM, "dining room", BuildRoom);
LK_HOME_SETUP(HomeSetup::ORDERS, "order manager", InitOrders);
LK_HOME_SETUP(HomeSetup::GUESTS, "guest manager", InitGuests);
LK_HOME_SETUP(HomeSetup::WAITERS, "waiters", InitWaiters);

}  // namespace lk
