/*
 * Moves an appointment through its steps, with DoCommand as the place here that writes a step to
 * the record and tells the listeners. Init picks the entry: a confirmed or finished record puts
 * him at his spot, another one starts the walk in. Clicks open the window, whose onRevive confirms
 * a waiting appointment or settles a finished one, while RefreshWaitTime turns a running one into
 * a finished one. Leave walks him out and Remove detaches him. A shared_ptr must own him before
 * Init, whose own calls use shared_from_this.
 */
#include "screens/dining/characters/special_guest.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/anim/armature.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "foundation/clock/time_sync_mgr.h"
#include "foundation/util/date_util.h"
#include "presentation/ui/window_mgr.h"
#include "rules/events/person_event.h"
#include "rules/services/guest_svr.h"
#include "screens/dining/characters/guest.h"
#include "screens/dining/characters/guest_mgr.h"
#include "screens/dining/room/guest_click_mask.h"
#include "screens/dining/windows/guest_amazing_tips.h"
#include "screens/dining/windows/guest_appoint_window.h"

namespace lk {

namespace {
// Over his head: the figures stand about two and a half room units tall.
constexpr glm::vec3 COUNT_DOWN_OFFSET{0.0f, 225.0f, 0.0f};
}  // namespace

// The mask and the window can outlive him, and their callbacks hold a bare this.
SpecialGuest::~SpecialGuest() {
  if (GuestClickMask* mask = clickMask.Get()) {
    mask->onClick.RemoveOwner(this);
  }
  if (GuestAppointWindow* window = guestAppointWindow.Get()) {
    window->onRevive.RemoveOwner(this);
  }
}

bool SpecialGuest::Init(std::shared_ptr<SpecialGuestData> data, Node* cdUI, Node* guestUI, glm::vec2 getIn,
                        glm::vec2 getOut, glm::vec2 stayPos) {
  guestData = std::move(data);
  // Even when this fails, the mask and the count-down are still looked up below, so that Remove
  // can detach the one and hide the other.
  const bool made = guestData != nullptr && UIInit(guestUI, std::to_string(guestData->id), getIn, getOut);
  if (guestUI != nullptr) {
    clickMask = guestUI->GetComponentInChildren<GuestClickMask>(true);
  }
  if (cdUI != nullptr) {
    if (guestUI != nullptr) {
      cdUI->SetParent(guestUI, false);
    }
    countDownRoot = cdUI;
    countDownText = cdUI->GetComponentInChildren<Label>(true);
  }
  if (!made) {
    Remove();
    return false;
  }
  stayPoint = stayPos;
  moveSpeed = WALK_SPEED;
  if (GuestClickMask* mask = clickMask.Get()) {
    mask->onClick.Add(this, [this] { GuestGetClick(); });
  }
  if (Node* root = countDownRoot.Get()) {
    root->SetActive(false);
  }
  // Must be set before TryRecovery, which can refresh the count-down at once: with hourMs still 0
  // the appointment would count as over. An hourSet of 2 gives 7200000.
  hourMs = static_cast<std::int64_t>(guestData->hourSet) * HOUR_MS;
  TryRecovery();
  return true;
}

std::string SpecialGuest::GetSkinName(const std::string& skinKey) { return GuestArmatureName(skinKey); }

std::string SpecialGuest::GetAniName(int aniFlow) {
  // GetGuestAniName is handed only the record, so the animation value has to be written there
  // first.
  guestData->guestAniEnum = static_cast<GuestAniEnum>(aniFlow);
  return GuestMgr::GetGuestAniName(*guestData);
}

// A saved appointment comes back only once confirmed: at his spot at once, still counting or ready to collect.
void SpecialGuest::TryRecovery() {
  auto self = shared_from_this();
  switch (guestData->guestFlow) {
    case SpecialGuestFlow::APPOINT_FINISHED: GoToPoint([this] { AppointFinished(); }, true); break;
    // If the time ran out in the meantime, the refresh behind CountDownTextState passes him
    // straight on to APPOINT_FINISHED.
    case SpecialGuestFlow::APPOINT_SURE: GoToPoint([this] { CountDownTextState(true); }, true); break;
    default:
      GoToPoint(
          [weak = weak_from_this()] {
            if (auto guest = weak.lock(); guest != nullptr && !guest->removed) {
              guest->AppointWaiting();
            }
          },
          false);
      break;
  }
}

void SpecialGuest::GoToPoint(Action action, bool immediately) {
  Node* body = PersonUI();
  if (body == nullptr) {
    return;
  }
  // The immediate path leaves the step alone, so a confirmed appointment is not overwritten with
  // GO_TO_POINT. It runs the action at once, while the walk runs it on arrival.
  if (immediately) {
    body->SetLocalPosition(glm::vec3(stayPoint, 0.0f));
    ResetSortLayer();
    if (action) {
      action();
    }
    AniStand(1, nullptr);
    return;
  }
  DoCommand(SpecialGuestFlow::GO_TO_POINT);
  MoveTo(stayPoint, glm::distance(LocalPos(), stayPoint), std::move(action));
  ChangeAni(static_cast<int>(GuestAniEnum::WALK), -1, nullptr);
}

void SpecialGuest::AppointWaiting() {
  AniStand(1, nullptr);
  DoCommand(SpecialGuestFlow::APPOINT_WAITING);
}

void SpecialGuest::AppointSure() {
  AniStand(1, nullptr);
  CloseAmazingTips();
  // The start time goes in before the count-down is shown, because showing it works out the time
  // left from the record straight away.
  guestData->sureTime = TimeSyncMgr::GetCurMillisecond();
  DoCommand(SpecialGuestFlow::APPOINT_SURE);
  CountDownTextState(true);
}

void SpecialGuest::AppointFinished() {
  CountDownTextState(false);
  DoCommand(SpecialGuestFlow::APPOINT_FINISHED);
}

void SpecialGuest::SettleAndLeave() {
  auto self = shared_from_this();
  // Leave writes LEAVE, which APPOINT_SETTLE then replaces. OnRevive acts on neither, so a second
  // press of the window's button does not settle again.
  Leave();
  CloseAmazingTips();
  DoCommand(SpecialGuestFlow::APPOINT_SETTLE);
}

void SpecialGuest::Leave() {
  if (PersonUI() == nullptr) {
    return;
  }
  // The walk holds a weak pointer and so does not keep him alive; arriving ends in Remove.
  MoveTo(leavePoint, glm::distance(LocalPos(), leavePoint), [weak = weak_from_this()] {
    if (auto guest = weak.lock()) {
      guest->Remove();
    }
  });
  ChangeAni(static_cast<int>(GuestAniEnum::WALK), -1, nullptr);
  DoCommand(SpecialGuestFlow::LEAVE);
}

void SpecialGuest::Remove() {
  if (removed) {
    return;
  }
  // A listener of REMOVE may let go of the last owner, and self keeps him alive until removed is
  // written.
  auto self = shared_from_this();
  KillWalk();
  ClearCompleteListener();
  CountDownTextState(false);
  if (GuestClickMask* mask = clickMask.Get()) {
    mask->onClick.RemoveOwner(this);
    mask->Remove();
  }
  clickMask = nullptr;
  CloseAmazingTips();
  DoCommand(SpecialGuestFlow::REMOVE);
  removed = true;
}

void SpecialGuest::DoCommand(SpecialGuestFlow flow) {
  auto self = shared_from_this();
  // A guest whose Init got no data still reports REMOVE to the listeners; there is just no record
  // to write.
  if (guestData == nullptr) {
    PersonEvent::ON_SPECIAL_GUEST_COMMAND_DO.Raise(flow, *this);
    return;
  }
  guestData->guestFlow = flow;
  // The service is told only if its current record is this very object, so he cannot change the
  // step of another appointment. The record is written before the event, so listeners reading Flow
  // see the new step.
  if (GuestSvr::INSTANCE != nullptr && GuestSvr::INSTANCE->GetCurSpecialGuestData() == guestData.get()) {
    GuestSvr::INSTANCE->UpdateSpecialGuestFlow(flow);
  }
  PersonEvent::ON_SPECIAL_GUEST_COMMAND_DO.Raise(flow, *this);
}

// The time left runs on the wall clock, so an appointment goes on while the game is closed.
void SpecialGuest::RefreshWaitTime() {
  // Once the step has moved on, further ticks stop here, so this method does not raise
  // APPOINT_FINISHED again.
  if (guestData == nullptr || guestData->guestFlow != SpecialGuestFlow::APPOINT_SURE) {
    return;
  }
  // With an hourSet of 2, a wait of 1800000 leaves 5400000. A wait of 7300000 gives -100000, which
  // finishes the appointment and is shown as 0.
  const std::int64_t less = hourMs - guestData->GetWaitTime();
  if (less <= 0) {
    if (Node* root = countDownRoot.Get()) {
      root->SetActive(false);
    }
    DoCommand(SpecialGuestFlow::APPOINT_FINISHED);
  }
  if (GuestAppointWindow* window = guestAppointWindow.Get(); window != nullptr && !window->IsRemoved()) {
    window->SliderRefresh();
  }
  if (Label* label = countDownText.Get()) {
    label->SetText(DateUtil::ConvertMilliSecond(std::max<std::int64_t>(less, 0)));
  }
}

void SpecialGuest::CountDownTextState(bool state) {
  Node* root = countDownRoot.Get();
  if (root == nullptr) {
    return;
  }
  // Switched on before the refresh, since a refresh that finds the time run out hides the node
  // again.
  root->SetActive(state);
  if (state) {
    if (Node* body = PersonUI()) {
      root->SetWorldPosition(body->WorldPosition() + COUNT_DOWN_OFFSET);
    }
    RefreshWaitTime();
  }
}

void SpecialGuest::ShowAmazingTips(GuestAmazingTips* tips) {
  if (tips == nullptr) {
    return;
  }
  CloseAmazingTips();
  guestAmazingTips = tips;
  tips->GetNode().SetLocalPosition(glm::vec3(0.0f));
}

void SpecialGuest::CloseAmazingTips() {
  if (GuestAmazingTips* tips = guestAmazingTips.Get()) {
    // Cleared first, so a call that comes back here through Remove finds nothing left to close.
    guestAmazingTips = nullptr;
    tips->Remove();
  }
}

void SpecialGuest::ShowGuestAppointWindow() {
  if (GuestAppointWindow* old = guestAppointWindow.Get(); old != nullptr && !old->IsRemoved()) {
    // Unhooked before it goes, so that only the newest window's button reaches him.
    old->onRevive.RemoveOwner(this);
    old->Remove();
  }
  guestAppointWindow = nullptr;
  if (WindowMgr::INSTANCE == nullptr) {
    return;
  }
  auto* window = WindowMgr::INSTANCE->Show<GuestAppointWindow>();
  if (window == nullptr) {
    return;
  }
  guestAppointWindow = window;
  window->Init(guestData);
  window->onRevive.Add(this, [this] { OnRevive(); });
}

void SpecialGuest::OnRevive() {
  switch (Flow()) {
    case SpecialGuestFlow::APPOINT_WAITING: AppointSure(); break;
    case SpecialGuestFlow::APPOINT_FINISHED: SettleAndLeave(); break;
    default: break;
  }
}

// Clicks do nothing while he walks in or out.
void SpecialGuest::GuestGetClick() {
  switch (Flow()) {
    case SpecialGuestFlow::APPOINT_WAITING:
    case SpecialGuestFlow::APPOINT_SURE:
    case SpecialGuestFlow::APPOINT_FINISHED: ShowGuestAppointWindow(); break;
    default: break;
  }
}

void SpecialGuest::AniStand(int playTime, Action complete) {
  // Without this a running walk would go on sliding the standing figure.
  KillWalk();
  ChangeAni(static_cast<int>(GuestAniEnum::STAND), playTime, std::move(complete));
}

}  // namespace lk
