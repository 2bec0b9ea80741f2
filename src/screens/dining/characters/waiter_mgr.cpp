/*
 * Keeps the list of waiters at work and ties each one to a pooled body, a seat and a guest.
 * Waiters report back through ON_WAITER_COMMAND_DO, which either moves their guest on a step or
 * takes them off the list, while ON_PERSON_STATE_CHANGE pauses and resumes them together. GameInit
 * has to run before the first waiter is sent, since its subscriptions are what bring the reports
 * here.
 */
#include "screens/dining/characters/waiter_mgr.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/media/object_mgr.h"
#include "rules/events/person_event.h"
#include "screens/dining/characters/guest.h"
#include "screens/dining/characters/person_item.h"
#include "screens/dining/characters/waiter.h"
#include "screens/dining/room/seat.h"
#include "screens/dining/room/store_scene.h"

namespace lk {

LK_REGISTER_COMPONENT(WaiterMgr);

void WaiterMgr::Bind(Binder& bind) { bind("waiterHolder", waiterHolder); }

void WaiterMgr::OnDestroy() {
  // Unsubscribing comes first, so a command raised while the tasks stop cannot reach
  // RemoveWaiterItem and erase from the list being walked.
  PersonEvent::ON_WAITER_COMMAND_DO.RemoveOwner(this);
  PersonEvent::ON_PERSON_STATE_CHANGE.RemoveOwner(this);
  for (auto& waiter : waiterList) {
    waiter->StopTheTask();
  }
  waiterList.clear();
}

void WaiterMgr::GameInit() {
  PersonEvent::ON_WAITER_COMMAND_DO.Add(this, &WaiterMgr::WaiterDoCommand);
  PersonEvent::ON_PERSON_STATE_CHANGE.Add(this, &WaiterMgr::WaiterFlowState);
}

Node* WaiterMgr::GetWaiterItem() {
  return ObjectMgr::INSTANCE != nullptr ? ObjectMgr::INSTANCE->Get(WaiterItem::kTypeName, waiterHolder.Get()) : nullptr;
}

void WaiterMgr::CreatNewWaiter(const std::shared_ptr<Guest>& guest) {
  Seat* seat = guest != nullptr ? guest->AimSeat() : nullptr;
  if (seat == nullptr) {
    return;
  }
  auto waiter = std::make_shared<Waiter>();
  Node* body = GetWaiterItem();
  const glm::vec2 stand = seat->WaiterPos();
  // The exit mirrors the entry: if GUEST_CREAT_POS.x were 900, a flipped seat's waiter would enter
  // at 900 and leave at -900, and an unflipped seat's the other way round.
  const float x = seat->FlipX() ? StoreScene::GUEST_CREAT_POS.x : -StoreScene::GUEST_CREAT_POS.x;
  const glm::vec2 entry(x, stand.y);
  const glm::vec2 exit(-x, stand.y);
  waiter->Init(guest, body, entry, exit);
  waiterList.push_back(waiter);
  waiter->ChooseTheSeat(seat);
  // A waiter sent during a pause was not in the list when the event came, so he is paused here,
  // after ChooseTheSeat.
  if (!waiterFlowState) {
    waiter->FlowState(false);
  }
}

void WaiterMgr::RemoveWaiterItem(Waiter& waiter) {
  auto it = std::find_if(waiterList.begin(), waiterList.end(), [&](const auto& w) { return w.get() == &waiter; });
  if (Node* body = waiter.PersonUI(); body != nullptr && ObjectMgr::INSTANCE != nullptr) {
    ObjectMgr::INSTANCE->Free(WaiterItem::kTypeName, *body);
  }
  // The erase comes last because the list may hold the last shared_ptr, after which the waiter
  // reference is dead.
  if (it != waiterList.end()) {
    waiterList.erase(it);
  }
}

void WaiterMgr::WaiterDoCommand(WaiterFlowEnum flow, Waiter& waiter) {
  switch (flow) {
    case WaiterFlowEnum::WAITER_REMOVE: RemoveWaiterItem(waiter); break;
    case WaiterFlowEnum::WAITER_SERVING:
      if (auto guest = waiter.AimGuest(); guest != nullptr && !guest->Removed()) {
        guest->OrderFinished();
      }
      break;
    case WaiterFlowEnum::WAITER_ORDER_END:
      if (auto guest = waiter.AimGuest(); guest != nullptr && !guest->Removed()) {
        guest->DoCommand(GuestFlowEnum::GUEST_ORDER_START);
      }
      break;
    default: break;
  }
}

void WaiterMgr::WaiterFlowState(bool state) {
  if (state == waiterFlowState) {
    return;
  }
  waiterFlowState = state;
  // The copy holds its own references, so a waiter that leaves the list during FlowState neither
  // upsets the loop nor dies inside it.
  auto list = waiterList;
  for (auto& waiter : list) {
    waiter->FlowState(state);
  }
}

}  // namespace lk
