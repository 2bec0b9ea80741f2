#include "screens/dining/dining_room.h"

#include "screens/dining/characters/guest_mgr.h"
#include "screens/dining/characters/waiter_mgr.h"
#include "screens/dining/orders/demand_mgr.h"
#include "screens/dining/room/home_camera_mgr.h"
#include "screens/dining/room/store_scene.h"

namespace lk {

void DiningRoom::Init() {
  if (StoreScene::INSTANCE != nullptr) {
    StoreScene::INSTANCE->Init();
  }
  if (HomeCameraMgr::INSTANCE != nullptr) {
    HomeCameraMgr::INSTANCE->Init();
  }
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

}  // namespace lk
