/*
 * Turns guests who are ready to pay into edge buttons for the rooms out of view, and turns taps on
 * those buttons into camera moves. Awake hooks the component to the count-down, the room change
 * and the unlock hint; OnDestroy takes the same three hooks off. A refresh marks the rooms with
 * waiting guests, then compares each room with the one the camera stays in to pick a side and a
 * distance. The camera manager is thus the shared source for both the hints and the taps.
 */
#include "screens/dining/room/store_scene_tips_mgr.h"

#include <array>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/events/refresh_event_holder.h"
#include "presentation/events/store_scene_event_holder.h"
#include "rules/services/guest_svr.h"
#include "screens/dining/room/home_camera_mgr.h"

namespace lk {

LK_REGISTER_COMPONENT(StoreSceneTipsMgr);

namespace {
// The room of a seat index: seats 0 to 5 are the main room's, 6 to 11 the left room's, 12 to 17 the right room's.
int RoomOfSeat(int seatIdx) {
  // Integer division gives the block of six: seat 7 gives 1, so room 0, and seat 13 gives 2, so
  // room 2.
  switch (seatIdx / StoreSceneTipsMgr::SEATS_PER_ROOM) {
    case 0: return 1;
    case 1: return 0;
    default: return 2;
  }
}
}  // namespace

void StoreSceneTipsMgr::Bind(Binder& bind) {
  // The lists need their two entries before the binds below index into them.
  leftSettleTips.resize(2);
  rightSettleTips.resize(2);
  bind("leftSettleTips0", leftSettleTips[0]);
  bind("leftSettleTips1", leftSettleTips[1]);
  bind("rightSettleTips0", rightSettleTips[0]);
  bind("rightSettleTips1", rightSettleTips[1]);
  bind("tableTipsRight", tableTipsRight);
  bind("tableTipsLeft", tableTipsLeft);
}

void StoreSceneTipsMgr::Awake() {
  StoreSceneEventHolder::ON_STORE_SUB_SCENE_CHANGE_EVENT.Add(this, &StoreSceneTipsMgr::StoreSubSceneChange);
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.Add(this, &StoreSceneTipsMgr::SettleTipsRefresh);
  StoreSceneEventHolder::ON_SUB_SCENE_UNLOCK_TIPS.Add(this, &StoreSceneTipsMgr::ShowTableTips);
  for (std::size_t i = 0; i < leftSettleTips.size(); ++i) {
    // Buttons count from 1, so the number is also how many rooms away the target lies.
    const int dis = static_cast<int>(i) + 1;
    leftSettleTips[i]->onClick.Add(this, [this, dis] { SubSceneChange(false, dis); });
    rightSettleTips[i]->onClick.Add(this, [this, dis] { SubSceneChange(true, dis); });
  }
  tableTipsRight->onClick.Add(this, [this] {
    tableTipsRight->GetNode().SetActive(false);
    if (HomeCameraMgr::INSTANCE != nullptr) {
      HomeCameraMgr::INSTANCE->GoToSubScene(2, ROOM_HINT_SECONDS);
    }
  });
  tableTipsLeft->onClick.Add(this, [this] {
    tableTipsLeft->GetNode().SetActive(false);
    if (HomeCameraMgr::INSTANCE != nullptr) {
      HomeCameraMgr::INSTANCE->GoToSubScene(0, ROOM_HINT_SECONDS);
    }
  });
}

void StoreSceneTipsMgr::OnDestroy() {
  StoreSceneEventHolder::ON_STORE_SUB_SCENE_CHANGE_EVENT.RemoveOwner(this);
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.RemoveOwner(this);
  StoreSceneEventHolder::ON_SUB_SCENE_UNLOCK_TIPS.RemoveOwner(this);
}

void StoreSceneTipsMgr::SettleTipsRefresh(int) {
  std::array<bool, ROOM_COUNT> waiting{};
  if (GuestSvr::INSTANCE != nullptr) {
    GuestSvr::INSTANCE->IterateGuestList([&](GuestData& guest) {
      // The range check matters because RoomOfSeat has no answer for "no room": seat -1 divides to
      // 0 and would light the hint for the main room.
      if (guest.guestFlowEnum == GuestFlowEnum::GUEST_ORDER_SETTLE_START && guest.seatIdx >= 0 &&
          guest.seatIdx < ROOM_COUNT * SEATS_PER_ROOM) {
        waiting[static_cast<std::size_t>(RoomOfSeat(guest.seatIdx))] = true;
      }
    });
  }
  for (int room = 0; room < ROOM_COUNT; ++room) {
    // False is passed on too, which puts a hint out once the last waiting guest of that room has
    // moved on.
    SettleTipsStateChange(room, waiting[static_cast<std::size_t>(room)]);
  }
}

void StoreSceneTipsMgr::SettleTipsStateChange(int sceneId, bool state) {
  // Without a camera the main room counts as the one in view.
  const int view = HomeCameraMgr::INSTANCE != nullptr ? HomeCameraMgr::INSTANCE->CurSceneStay() : 1;
  // The sign picks the side and the size picks the button: from room 0, room 2 gives 2, the second
  // right button; from room 2, room 1 gives -1, the first left button. Zero is the room in view,
  // which needs no hint.
  const int d = sceneId - view;
  if (d != 0) {
    SetTip(d > 0, d > 0 ? d : -d, state);
  }
}

Button* StoreSceneTipsMgr::Tip(bool right, int number) const {
  const auto& list = right ? rightSettleTips : leftSettleTips;
  if (number < 1 || number > static_cast<int>(list.size())) {
    return nullptr;
  }
  return list[static_cast<std::size_t>(number - 1)].Get();
}

void StoreSceneTipsMgr::SetTip(bool right, int number, bool shown) {
  if (Button* tip = Tip(right, number)) {
    tip->GetNode().SetActive(shown);
  }
}

void StoreSceneTipsMgr::StoreSubSceneChange(int sceneId) {
  // A refresh touches just the buttons that lead to another room. Those with no room behind them
  // from the new view would keep their old state, so they are put out here first.
  switch (sceneId) {
    case 2:
      SetTip(true, 1, false);
      SetTip(true, 2, false);
      tableTipsRight->GetNode().SetActive(false);
      break;
    case 1:
      SetTip(false, 2, false);
      SetTip(true, 2, false);
      break;
    case 0:
      SetTip(false, 1, false);
      SetTip(false, 2, false);
      break;
    default: break;
  }
  SettleTipsRefresh();
}

void StoreSceneTipsMgr::SubSceneChange(bool changeDir, int dis) {
  if (HomeCameraMgr::INSTANCE == nullptr) {
    return;
  }
  const int from = HomeCameraMgr::INSTANCE->CurSceneStay();
  // The time grows with the distance, so the scroll keeps one speed: two rooms take 0.2 seconds.
  HomeCameraMgr::INSTANCE->GoToSubScene(changeDir ? from + dis : from - dis,
                                        static_cast<float>(dis) * SECONDS_PER_ROOM);
}

void StoreSceneTipsMgr::ShowTableTips() {
  // The flag is never cleared, so a repeated event cannot bring back a hint the player has tapped
  // away.
  if (hadShowTableTips) {
    return;
  }
  hadShowTableTips = true;
  tableTipsRight->GetNode().SetActive(true);
}

}  // namespace lk
