/*
 * Runs one errand for a guest, taking the order or serving the dish. Init binds guest and body,
 * then ChooseTheSeat starts the errand that the guest's current step calls for. Each errand is one
 * method in two halves: true starts the walk to the seat, and arriving calls it again with false
 * for the stand there. Afterwards he walks out and Remove ends him. A shared_ptr must own him, and
 * the walk and delay callbacks hold weak pointers, so they do not keep him alive.
 */
#include "screens/dining/characters/waiter.h"

#include <glm/geometric.hpp>

#include "engine/anim/armature.h"
#include "engine/anim/tweens.h"
#include "engine/scene/node.h"
#include "rules/events/person_event.h"
#include "screens/dining/characters/guest.h"
#include "screens/dining/room/seat.h"

namespace lk {

namespace {
constexpr const char* WAITER_ARMATURE = "1000_waiter";

const char* ClipOf(WaiterAniEnum ani) {
  switch (ani) {
    case WaiterAniEnum::WAITER_SERVER_START: return "order2";
    case WaiterAniEnum::WAITER_SERVER_END: return "order3";
    case WaiterAniEnum::WAITER_ORDER_MOVE: return "serve1";
    case WaiterAniEnum::WAITER_ORDER_STAND: return "serve2";
    default: return "";
  }
}
}  // namespace

Waiter::~Waiter() { flowCor.Kill(); }

void Waiter::Init(const std::shared_ptr<Guest>& guest, Node* waiterUI, glm::vec2 getIn, glm::vec2 getOut) {
  moveSpeed = DEFAULT_SPEED;
  aimGuest = guest;
  // A body that cannot take its skin still does its errand, without clips.
  UIInit(waiterUI, "waiter", getIn, getOut);
  if (waiterUI != nullptr && PersonUI() == nullptr) {
    personUI = waiterUI;
    waiterUI->SetLocalPosition(glm::vec3(getIn, 0.0f));
  }
  // UIInit returns before storing the points when the skin fails, and Leave needs leavePoint even
  // then.
  comePoint = getIn;
  leavePoint = getOut;
  // From here a scene change can remove him, until Remove or the hook's destructor ends it.
  sceneLeave.Start(this, &Waiter::OnRoomCleared);
}

void Waiter::OnRoomCleared() { Remove(); }

std::string Waiter::GetSkinName(const std::string&) { return WAITER_ARMATURE; }

void Waiter::ChooseTheSeat(Seat* seat) {
  if (seat != nullptr) {
    aimSeat = seat;
    DoTask();
  }
}

void Waiter::GoToSeat(Action fun) {
  // Without a body or a seat, fun is dropped and the errand's second half does not run.
  if (PersonUI() == nullptr || aimSeat == nullptr) {
    Leave();
    return;
  }
  const glm::vec2 to = aimSeat->WaiterPos();
  MoveTo(to, glm::distance(LocalPos(), to), std::move(fun));
}

void Waiter::Leave() {
  if (PersonUI() == nullptr) {
    return;
  }
  MoveTo(leavePoint, glm::distance(LocalPos(), leavePoint), [weak = weak_from_this()] {
    if (auto waiter = weak.lock()) {
      waiter->Remove();
    }
  });
}

std::string Waiter::GetAniName(int aniFlow) {
  // WAITER_ORDER_MOVE gives "1000_serve1" and WAITER_SERVER_START gives "1000_order2". An unlisted
  // value gives "1000_", which is not empty, so ChangeAni still goes on to its clip check.
  waiterAniEnum = static_cast<WaiterAniEnum>(aniFlow);
  return std::string("1000_") + ClipOf(waiterAniEnum);
}

void Waiter::FlowState(bool state) {
  Person::FlowState(state);
  // A pause kills the delayed call, and resuming starts the stand over: paused after 1.5 seconds,
  // he stands the full two again. A walk needs nothing here, as the base resumes its tween.
  if (state) {
    if (waiterFlowEnum == WaiterFlowEnum::WAITER_ORDERING) {
      PlaceTheOrder(false);
    } else if (waiterFlowEnum == WaiterFlowEnum::WAITER_SERVING) {
      ServeTheDish(false);
    }
  } else {
    StopFlowCor();
  }
}

void Waiter::StopFlowCor() { flowCor.Kill(); }

void Waiter::DoTask() {
  auto guest = aimGuest.lock();
  if (guest == nullptr) {
    return;
  }
  switch (guest->guestData.guestFlowEnum) {
    case GuestFlowEnum::GUEST_WAIT_DISH: ServeTheDish(true); break;
    case GuestFlowEnum::GUEST_WAIT_FOR_SERVING: PlaceTheOrder(true); break;
    default: break;
  }
}

// Taking the order: walk up, stand two seconds with the notepad, walk off.
void Waiter::PlaceTheOrder(bool state) {
  StopFlowCor();
  if (state) {
    ChangeAni(static_cast<int>(WaiterAniEnum::WAITER_ORDER_MOVE), -1, nullptr);
    DoCommand(WaiterFlowEnum::WAITER_ORDER_START);
    GoToSeat([weak = weak_from_this()] {
      if (auto waiter = weak.lock(); waiter != nullptr && !waiter->removed) {
        waiter->PlaceTheOrder(false);
      }
    });
    return;
  }
  ChangeAni(static_cast<int>(WaiterAniEnum::WAITER_ORDER_STAND), -1, nullptr);
  DoCommand(WaiterFlowEnum::WAITER_ORDERING);
  if (PersonUI() == nullptr) {
    return;
  }
  flowCor = Tweens::DelayedCall(*PersonUI(), TASK_SECONDS, [weak = weak_from_this()] {
    auto waiter = weak.lock();
    if (waiter == nullptr || waiter->removed) {
      return;
    }
    waiter->DoCommand(WaiterFlowEnum::WAITER_ORDER_END);
    // A listener of WAITER_ORDER_END may have removed him, and then no new walk may start.
    if (waiter->removed) {
      return;
    }
    waiter->ChangeAni(static_cast<int>(WaiterAniEnum::WAITER_ORDER_MOVE), -1, nullptr);
    waiter->Leave();
  });
}

// Serving: walk up with the tray, put it down (holding the first pose), and after two seconds walk off.
void Waiter::ServeTheDish(bool state) {
  StopFlowCor();
  if (state) {
    ChangeAni(static_cast<int>(WaiterAniEnum::WAITER_SERVER_START), -1, nullptr);
    DoCommand(WaiterFlowEnum::WAITER_SERVER_START);
    GoToSeat([weak = weak_from_this()] {
      if (auto waiter = weak.lock(); waiter != nullptr && !waiter->removed) {
        waiter->ServeTheDish(false);
      }
    });
    return;
  }
  ChangeAni(static_cast<int>(WaiterAniEnum::WAITER_SERVER_END), -1, nullptr);
  // Has to follow ChangeAni, which sets the clip playing. Resuming after a pause comes through
  // here too and holds the pose again.
  AniState(false);
  DoCommand(WaiterFlowEnum::WAITER_SERVING);
  auto finish = [weak = weak_from_this()] {
    auto waiter = weak.lock();
    if (waiter == nullptr || waiter->removed) {
      return;
    }
    waiter->DoCommand(WaiterFlowEnum::WAITER_SERVER_END);
    // Releases the held clip before he walks off.
    waiter->AniState(true);
    waiter->Leave();
  };
  auto guest = aimGuest.lock();
  // A guest who is already leaving is not waited for, so the stand is skipped.
  if (guest != nullptr && guest->guestData.guestFlowEnum == GuestFlowEnum::GUEST_LEAVE) {
    finish();
  } else if (PersonUI() != nullptr) {
    flowCor = Tweens::DelayedCall(*PersonUI(), TASK_SECONDS, finish);
  }
}

void Waiter::DoCommand(WaiterFlowEnum flow) {
  // Repeating a step is silent, so resuming a stand after a pause does not raise WAITER_ORDERING
  // or WAITER_SERVING a second time.
  if (flow == waiterFlowEnum) {
    return;
  }
  // A listener may drop the last owner during the event; self keeps him alive until it returns.
  auto self = shared_from_this();
  waiterFlowEnum = flow;
  PersonEvent::ON_WAITER_COMMAND_DO.Raise(flow, *this);
}

void Waiter::Remove() {
  if (removed) {
    return;
  }
  auto self = shared_from_this();
  // The scene events are let go and the task stopped before WAITER_REMOVE is raised, so neither
  // can start him on anything while listeners handle it.
  sceneLeave.Stop();
  StopTheTask();
  DoCommand(WaiterFlowEnum::WAITER_REMOVE);
  removed = true;
}

// Ends the walk, the delayed call and the clip listener, the three things that could still call
// back into him.
void Waiter::StopTheTask() {
  KillWalk();
  StopFlowCor();
  ClearCompleteListener();
}

}  // namespace lk
