/*
 * Fills the dining room with guests and answers the steps they raise: it takes bodies from a pool,
 * seats new or saved guests, calls waiters, opens orders, credits payments and gives the bodies
 * back. GuestRefresh brings in the passing time and drives arrivals, patience, automatic payment,
 * the guest-free offer and the special guest. Pauses are counters that several causes raise and
 * lower, and what they guard runs while they are above zero. guestList holds the ordinary guests
 * and specialGuest the single special one, while GuestSvr keeps their records.
 */
#include "screens/dining/characters/guest_mgr.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/anim/tweens.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/text/label.h"
#include "foundation/events/refresh_event_holder.h"
#include "foundation/util/date_util.h"
#include "foundation/util/random_util.h"
#include "presentation/events/store_scene_event_holder.h"
#include "presentation/media/audio_mgr.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/media/object_mgr.h"
#include "presentation/ports.h"
#include "presentation/ui/window_mgr.h"
#include "rules/events/drink_machine_event.h"
#include "rules/events/person_event.h"
#include "rules/events/time_filter_event.h"
#include "rules/events/user_event_holder.h"
#include "rules/ports.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/config/store_scene_config.h"
#include "rules/records/enums/task_enums.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/achievement_svr.h"
#include "rules/services/buff_svr.h"
#include "rules/services/guest_svr.h"
#include "rules/services/store_scene_svr.h"
#include "screens/dining/characters/guest.h"
#include "screens/dining/characters/person_item.h"
#include "screens/dining/characters/special_guest.h"
#include "screens/dining/characters/waiter_mgr.h"
#include "screens/dining/dining_ports.h"
#include "screens/dining/orders/demand_mgr.h"
#include "screens/dining/orders/guest_settle_ui.h"
#include "screens/dining/room/seat.h"
#include "screens/dining/room/store_scene.h"
#include "screens/dining/windows/guest_amazing_tips.h"
#include "screens/shop/offers/guest_free_window.h"

namespace lk {

LK_REGISTER_COMPONENT(GuestMgr);

namespace {
constexpr float ANGRY_SHARE = 0.4f;
// With fewer guests than this the offer is not made, however many of them are angry.
constexpr int ANGRY_ROOM_MIN = 6;
constexpr const char* COUNT_DOWN_TEMPLATE = "Prefab/Home/StoreScene/SpecialGuestCountDown";
constexpr const char* CLICK_MASK_TEMPLATE = "Prefab/Home/StoreScene/GuestClickMask";
constexpr float CLICK_MASK_Z = 3.0f;
constexpr glm::vec2 PAY_FLY_LIFT{0.0f, 50.0f};

const char* AniSuffix(GuestAniEnum ani) {
  switch (ani) {
    case GuestAniEnum::WALK: return "_walk";
    case GuestAniEnum::WALK_ANGRY: return "_angry_walk";
    case GuestAniEnum::WALK_HAPPY: return "_happy_walk";
    case GuestAniEnum::ANGRY: return "_angry_normal";
    case GuestAniEnum::HAPPY: return "_happy";
    case GuestAniEnum::STOP: return "_sit_stop";
    case GuestAniEnum::SIT: return "_sit";
    case GuestAniEnum::STAND: return "_walk_stop";
    case GuestAniEnum::EAT: return "_eat";
    default: return "";
  }
}
}  // namespace

// The clip name is the guest id plus a mood suffix: id 2003 with ANGRY gives "2003_angry_normal".
// A mood without a suffix gives the bare id.
std::string GuestMgr::GetGuestAniName(const GuestData& data) {
  return std::to_string(data.id) + AniSuffix(data.guestAniEnum);
}

void GuestMgr::Bind(Binder& bind) { bind("guestHolder", guestHolder); }

// Undoes Init: a listener added there needs its removal here. Guests are stopped but not removed,
// so their records stay in GuestSvr for GuestRestore.
void GuestMgr::OnDestroy() {
  PersonEvent::ON_GUEST_COMMAND_DO.RemoveOwner(this);
  PersonEvent::ON_GUEST_ANI_CHANGE.RemoveOwner(this);
  PersonEvent::ON_PERSON_STATE_CHANGE.RemoveOwner(this);
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_DATA.RemoveOwner(this);
  DrinkMachineEvent::ON_MORA_STATE_CHANGE.RemoveOwner(this);
  PersonEvent::ON_SPECIAL_GUEST_COMMAND_DO.RemoveOwner(this);
  TimeFilterEvent::ON_HOUR_CHANGE.RemoveOwner(this);
  if (levelListening) {
    UserEventHolder::ON_LEVEL_CHANGE.RemoveOwner(this);
    levelListening = false;
  }
  // The function set in Init captures this manager, so it must not outlive it.
  PresentationPorts::moveGuestPauseSwitches = nullptr;
  for (auto& guest : guestList) {
    guest->StopTheTask();
  }
  guestList.clear();
  specialGuest = nullptr;
}

// The order matters. The pool must exist before a body is asked for, and the listeners must be in
// place before GuestRestore, because restored guests raise steps that the manager answers with
// waiters, orders and pay bubbles. Arrivals are switched on last, when the saved guests have their
// seats back.
void GuestMgr::Init() {
  speGuestCheckInterval = RandomUtil::RandomInclude(SPECIAL_CHECK_MIN_MS, SPECIAL_CHECK_MAX_MS);
  if (ObjectMgr::INSTANCE != nullptr) {
    ObjectMgr::INSTANCE->CreatPool(PersonItem::kTypeName, POOL_SIZE, guestHolder.Get());
  }
  PersonEvent::ON_GUEST_COMMAND_DO.Add(this, &GuestMgr::GuestDoCommand);
  PersonEvent::ON_GUEST_ANI_CHANGE.Add(this, &GuestMgr::GuestAniChange);
  PersonEvent::ON_PERSON_STATE_CHANGE.Add(this, &GuestMgr::GuestFlowState);
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_DATA.Add(this, &GuestMgr::GuestRefresh);
  DrinkMachineEvent::ON_MORA_STATE_CHANGE.Add(this, &GuestMgr::GuestFirstState);
  PersonEvent::ON_SPECIAL_GUEST_COMMAND_DO.Add(this, &GuestMgr::SpecialGuestDoCommand);
  TimeFilterEvent::ON_HOUR_CHANGE.Add(this, &GuestMgr::OnHourChange);
  // A second pair of counters, moved apart from those of GuestFlowState. Patience and automatic
  // payment need both their counters above zero, so either cause can hold them.
  PresentationPorts::moveGuestPauseSwitches = [this](int delta) {
    windowGuestSeatTimeSwitch += delta;
    windowGuestAutoSettleSwitch += delta;
  };
  SpecialGuestInit();
  GuestRestore();
  ++guestComeSwitch;
  // With no time passed nothing counts down, but an arrival check that is already due runs at
  // once.
  GuestRefresh(0);
  if (DemandMgr::INSTANCE != nullptr) {
    DemandMgr::INSTANCE->Refresh(0);
  }
}

// Saved guests go back to the seats they held. Two records on one seat keep the later one; a record whose
// seat is closed now is dropped.
void GuestMgr::GuestRestore() {
  if (StoreScene::INSTANCE == nullptr || GuestSvr::INSTANCE == nullptr) {
    return;
  }
  std::vector<Seat*> seats = StoreScene::INSTANCE->GetUnlockSeatList();
  // Holds copies, and the guests are made after the iteration, because CreatNewGuest can remove
  // records from the very list being walked.
  std::vector<std::pair<Seat*, GuestData>> kept;
  GuestSvr::INSTANCE->IterateGuestList([&](GuestData& record) {
    auto it = std::find_if(seats.begin(), seats.end(), [&](Seat* seat) { return seat->SeatIndex() == record.seatIdx; });
    if (it == seats.end()) {
      Log::Error("GuestRestore Error: 出现无法恢复的食客数据，剔除！");
      GuestSvr::INSTANCE->RemoveGuest(&record);
      return;
    }
    kept.emplace_back(*it, record);
    // A taken seat leaves the choice, so whichever record the iteration reaches first keeps it,
    // and another with the same index is removed as having no seat.
    seats.erase(it);
  });
  for (auto& [seat, record] : kept) {
    CreatNewGuest(seat, record.id, &record);
  }
}

Node* GuestMgr::GetGuestItem() {
  return ObjectMgr::INSTANCE != nullptr ? ObjectMgr::INSTANCE->Get(PersonItem::kTypeName, guestHolder.Get()) : nullptr;
}

// Without data it makes a fresh record in GuestSvr; with data it resumes from a copy of it.
// Returns null when he could not be set up or was gone by the end of his recovery.
std::shared_ptr<Guest> GuestMgr::CreatNewGuest(Seat* seat, int guestId, const GuestData* data) {
  if (seat == nullptr || GuestSvr::INSTANCE == nullptr) {
    return nullptr;
  }
  auto guest = std::make_shared<Guest>();
  GuestData record;
  if (data != nullptr) {
    record = *data;
  } else {
    GuestData& made = GuestSvr::INSTANCE->CreatNewGuest(guestId);
    // Written into the service's record as well, because the guest later finds that record by its
    // seat index.
    made.seatIdx = seat->SeatIndex();
    record = made;
  }
  record.seatIdx = seat->SeatIndex();
  Node* body = GetGuestItem();
  if (body != nullptr) {
    body->SetAlpha(1.0f);
  }
  // A guest crosses the room: he leaves on the side opposite to his entrance. If the creation
  // point had x = 400, a flipped seat would bring him in at -400 and send him out at 400.
  glm::vec2 entry = StoreScene::GUEST_CREAT_POS;
  if (seat->FlipX()) {
    entry.x = -entry.x;
  }
  const glm::vec2 exit(-entry.x, entry.y);
  if (!guest->Init(record, body, entry, exit)) {
    return nullptr;
  }
  // Both lines must come before TryRecovery. It needs the seat to place him, and the steps it
  // raises look him up in guestList through FindGuest, which would otherwise give no waiter and no
  // order.
  guest->ChooseTheSeat(seat);
  guestList.push_back(guest);
  guest->TryRecovery();
  // A guest saved as leaving or removed has gone already.
  if (guest->Removed()) {
    return nullptr;
  }
  // GuestFlowState tells guests about a pause only when it begins or ends, so one made during a
  // pause has to be stopped here.
  if (guestFlowState <= 0) {
    guest->FlowState(false);
  }
  return guest;
}

void GuestMgr::RemoveGuestItem(Guest& guest) {
  auto it = std::find_if(guestList.begin(), guestList.end(), [&](const auto& g) { return g.get() == &guest; });
  // The list may hold the last owner, and the guest is still used after the erase below.
  std::shared_ptr<Guest> keep = it != guestList.end() ? *it : nullptr;
  if (GuestSvr::INSTANCE != nullptr) {
    for (GuestData& record : GuestSvr::INSTANCE->GetGuestTotalData().guestDataList) {
      if (record.seatIdx == guest.guestData.seatIdx) {
        GuestSvr::INSTANCE->RemoveGuest(&record);
        // The loop must end here, since removing the record changes the list it walks.
        break;
      }
    }
  }
  if (it != guestList.end()) {
    guestList.erase(it);
  }
  if (Node* body = guest.PersonUI(); body != nullptr && ObjectMgr::INSTANCE != nullptr) {
    // A hidden guest has alpha 0; the next user of the pooled body must not inherit it.
    body->SetAlpha(1.0f);
    ObjectMgr::INSTANCE->Free(PersonItem::kTypeName, *body);
  }
}

// Turns the event's plain reference into the shared pointer that waiters and orders take. It gives
// null for a guest who is not in the list.
std::shared_ptr<Guest> GuestMgr::FindGuest(const Guest& guest) const {
  for (const auto& g : guestList) {
    if (g.get() == &guest) {
      return g;
    }
  }
  return nullptr;
}

// What the manager does when a guest takes a step.
void GuestMgr::GuestDoCommand(GuestFlowEnum flow, Guest& guest) {
  switch (flow) {
    case GuestFlowEnum::GUEST_REMOVE:
      if (DemandMgr::INSTANCE != nullptr) {
        DemandMgr::INSTANCE->CloseTheDemand(guest);
      }
      RemoveGuestItem(guest);
      break;
    case GuestFlowEnum::GUEST_LEAVE:
      // Only the order is closed at this step. The body and the record stay until he has walked
      // out and raises GUEST_REMOVE.
      if (DemandMgr::INSTANCE != nullptr) {
        DemandMgr::INSTANCE->CloseTheDemand(guest);
      }
      break;
    case GuestFlowEnum::GUEST_WAIT_FOR_SERVING:
    case GuestFlowEnum::GUEST_WAIT_DISH:
      if (WaiterMgr::INSTANCE != nullptr) {
        if (auto shared = FindGuest(guest)) {
          WaiterMgr::INSTANCE->CreatNewWaiter(shared);
        }
      }
      break;
    case GuestFlowEnum::GUEST_ORDER_START:
      if (DemandMgr::INSTANCE != nullptr) {
        if (auto shared = FindGuest(guest)) {
          DemandMgr::INSTANCE->ProvideDemandForGuest(shared, nullptr);
        }
      }
      break;
    case GuestFlowEnum::GUEST_ORDER_SETTLE_START:
      if (Node* body = guest.PersonUI(); body != nullptr && ObjectMgr::INSTANCE != nullptr) {
        // The pay bubble is taken from the pool onto the guest's body, so it moves with him.
        // StartSettle then sets its amount and listeners.
        if (auto* ui = ObjectMgr::INSTANCE->Get<GuestSettleUI>(body)) {
          guest.StartSettle(ui);
        }
      }
      break;
    case GuestFlowEnum::GUEST_ORDER_SETTLE_END:
      // Payment is booked first and the next step is raised inside the same call, so the guest
      // goes straight on to waiting for his dish.
      GuestFinishSettle(guest);
      guest.DoCommand(GuestFlowEnum::GUEST_WAIT_DISH);
      break;
    default: break;
  }
}

void GuestMgr::GuestFinishSettle(Guest& guest) {
  if (RulesPorts::sendGameOperationEvent) {
    RulesPorts::sendGameOperationEvent("GAIN_ORDER_COIN", "");
  }
  // Must be read before CloseTheDemand at the end, which ends the order it is worked out from.
  const std::int64_t amount = DemandMgr::INSTANCE != nullptr ? DemandMgr::INSTANCE->GetDemandSettleAmount(guest) : 0;
  const std::int64_t multiple = BuffSvr::INSTANCE != nullptr ? BuffSvr::INSTANCE->GetCurSettleMultiple() : 1;
  // Multiplied in 64 bits and capped before the cast to int. An amount of 1500000000 doubled is
  // 3000000000 and is credited as 2147483647 instead of wrapping to a negative sum.
  const std::int64_t credit = std::min<std::int64_t>(amount * multiple, INT_MAX);
  if (UserSvr::INSTANCE != nullptr) {
    UserSvr::INSTANCE->IncreaseTotalEarn(static_cast<int>(credit));
  }
  if (Node* body = guest.PersonUI(); body != nullptr && EffectMgr::INSTANCE != nullptr) {
    EffectMgr::INSTANCE->PlayCoinFlyToBar(glm::vec2(body->WorldPosition()) + PAY_FLY_LIFT, EffectMgr::kCoinIcons,
                                          SortingLayerEnum::UI);
  }
  if (UserSvr::INSTANCE != nullptr) {
    UserSvr::INSTANCE->IncreaseExp(1);
  }
  if (AchievementSvr::INSTANCE != nullptr) {
    AchievementSvr::INSTANCE->AddProcess(TaskCategoryEnum::GUEST, TaskConditionKeyEnum::GUEST_SETTLE_NUMBER,
                                         guest.guestData.id, 1);
  }
  if (DemandMgr::INSTANCE != nullptr) {
    DemandMgr::INSTANCE->CloseTheDemand(guest);
  }
}

void GuestMgr::GuestAniChange(Guest& guest) {
  if (guest.guestData.guestAniEnum == GuestAniEnum::ANGRY) {
    AngryFullCheck();
  }
}

// Offers the guest-free window when enough of the room is angry. It needs arrivals switched on, an
// offer ready, no such window open and at least six guests.
void GuestMgr::AngryFullCheck() {
  if (guestComeSwitch <= 0 || !guestFirstCanShow || guestFirstShowing ||
      static_cast<int>(guestList.size()) < ANGRY_ROOM_MIN || StoreScene::INSTANCE == nullptr) {
    return;
  }
  const int need =
      static_cast<int>(std::ceil(static_cast<float>(StoreScene::INSTANCE->GetUnlockSeatCnt()) * ANGRY_SHARE));
  if (GuestSvr::INSTANCE->GetAngryGuestCnt() < need) {
    return;
  }
  // The offer is spent even when its window cannot open now: not over a hard tutorial, nor without a video.
  guestFirstCanShow = false;
  if (DiningPorts::IsInHardTutorial() || !DiningPorts::ShouldShowAdButton("none") || WindowMgr::INSTANCE == nullptr) {
    return;
  }
  // When the window does not open, or is of another type, the cast gives null and
  // guestFirstShowing stays false, so the wait for the next offer can begin.
  if (auto* window = dynamic_cast<GuestFreeWindow*>(WindowMgr::INSTANCE->ShowByName("GuestFreeWindow"))) {
    guestFirstShowing = true;
    window->SetReward([] {
      if (DemandMgr::INSTANCE != nullptr) DemandMgr::INSTANCE->GuestFreeStart();
    });
    // The window's callback holds a handle and tests it, since the window may close after the
    // manager has gone.
    Handle<GuestMgr> self(this);
    window->onWindowRemove.Add(this, [self](WindowBase&) {
      if (self) self->guestFirstShowing = false;
    });
    window->Init();
  }
}

// Pauses nest, so two need two resumes. From 1, a first pause gives 0 and stops the guests and a
// second gives -1 and tells them nothing; the first resume gives 0, still stopped, and the next
// gives 1 and sets them moving.
void GuestMgr::GuestFlowState(bool state) {
  const int delta = state ? 1 : -1;
  const bool wasMoving = guestFlowState > 0;
  guestComeSwitch += delta;
  guestFirstSwitch += delta;
  guestSeatTimeSwitch += delta;
  guestAutoSettleSwitch += delta;
  guestFlowState += delta;
  if (wasMoving != (guestFlowState > 0)) {
    auto list = guestList;
    for (auto& guest : list) {
      guest->FlowState(state);
    }
  }
}

// Holds back the offer's countdown alone; arrivals, patience and payment go on.
void GuestMgr::GuestFirstState(bool state) { guestFirstSwitch += state ? 1 : -1; }

void GuestMgr::GuestRefresh(int ms) {
  if (guestComeSwitch > 0) {
    // A longer step may take the interval below zero. The overshoot is not carried over: the next
    // wait starts from the full CREAT_CHECK_MS.
    if (guestCreatCheckInterval > 0) {
      guestCreatCheckInterval -= ms;
    }
    if (guestCreatCheckInterval <= 0) {
      guestCreatCheckInterval = CREAT_CHECK_MS;
      CheckNewGuest();
    }
  }
  // The wait for the next offer counts only after the last one was spent and its window closed.
  if (guestFirstSwitch > 0 && !guestFirstCanShow && !guestFirstShowing) {
    guestFirstCheckInterval -= ms;
    if (guestFirstCheckInterval <= 0) {
      guestFirstCanShow = true;
      guestFirstCheckInterval = FIRST_CHECK_MS;
    }
  }
  if (guestSeatTimeSwitch > 0 && windowGuestSeatTimeSwitch > 0 && !guestList.empty()) {
    // A copy, because a guest's step may change guestList during the loop. It also keeps the
    // guests alive, and the Removed test skips those taken out earlier in the same pass.
    auto list = guestList;
    for (auto& guest : list) {
      if (!guest->Removed() && guest->guestData.guestFlowEnum == GuestFlowEnum::GUEST_ORDER_SUCCESS) {
        guest->RefreshSeatTime(ms);
      }
    }
  }
  if (guestAutoSettleSwitch > 0 && windowGuestAutoSettleSwitch > 0) {
    bool settled = false;
    auto list = guestList;
    for (auto& guest : list) {
      if (!guest->Removed() && guest->RefreshSettle(ms)) {
        settled = true;
      }
    }
    // Played once for the whole pass, however many guests paid in it.
    if (settled && AudioMgr::INSTANCE != nullptr) {
      AudioMgr::INSTANCE->PlayEffectSound(EffectSoundEnum::Harvest, 1.0f);
    }
  }
  SpecialGuestComeChecker(ms);
  // The local copy keeps him alive if the refresh ends in his removal, which empties specialGuest.
  if (auto guest = specialGuest) {
    guest->RefreshWaitTime();
  }
}

// The special guest. From level 8 a chance comes every five to eight minutes, and a guest comes with it from
// six in the morning while the day's appointments allow; the first one comes a minute or three after level 8 is
// reached, whatever the hour.
void GuestMgr::SpecialGuestInit() {
  // At or above the level a saved guest may need restoring; below it the manager waits for the
  // level change that brings the first one.
  if (UserSvr::INSTANCE != nullptr && UserSvr::INSTANCE->GetLevel() >= SPECIAL_GUEST_LEVEL) {
    RecoverySpecialGuest();
    return;
  }
  levelListening = true;
  UserEventHolder::ON_LEVEL_CHANGE.Add(this, &GuestMgr::CheckSpecialGuestFirstTime);
}

void GuestMgr::CheckSpecialGuestFirstTime(int level) {
  // Other levels are passed over and the listening goes on until this one is reported.
  if (level != SPECIAL_GUEST_LEVEL) {
    return;
  }
  levelListening = false;
  UserEventHolder::ON_LEVEL_CHANGE.RemoveOwner(this);
  const int seconds = RandomUtil::RandomInclude(SPECIAL_FIRST_MIN_S, SPECIAL_FIRST_MAX_S);
  Tweens::DelayedCall(*this, static_cast<float>(seconds), [this] { CreatSpecialGuest(nullptr); });
}

void GuestMgr::SpecialGuestComeChecker(int ms) {
  // Tries a chance that is already pending before counting. A chance that falls due further down
  // is therefore tried at the next refresh or hour change, not in this call.
  SpecialGuestChecker();
  if (specialGuestCanCreat || specialGuest != nullptr) {
    return;
  }
  if (speGuestCheckInterval > 0) {
    speGuestCheckInterval -= ms;
  }
  if (speGuestCheckInterval <= 0) {
    speGuestCheckInterval = RandomUtil::RandomInclude(SPECIAL_CHECK_MIN_MS, SPECIAL_CHECK_MAX_MS);
    // The chance stays until it is used. One that falls due at three in the morning waits for six,
    // and the countdown stands still while it is pending or a special guest is in the room.
    specialGuestCanCreat = true;
  }
}

void GuestMgr::OnHourChange(int) { SpecialGuestChecker(); }

void GuestMgr::SpecialGuestChecker() {
  if (!specialGuestCanCreat || specialGuest != nullptr || UserSvr::INSTANCE == nullptr ||
      UserSvr::INSTANCE->GetLevel() < SPECIAL_GUEST_LEVEL || GuestSvr::INSTANCE == nullptr) {
    return;
  }
  const int hour = DateUtil::ConvertIntDateTime(DateUtil::GetCurMillisecond()).hour;
  if (hour < SPECIAL_EARLIEST_HOUR || !GuestSvr::INSTANCE->CheckCanCreatSpecialGuest()) {
    return;
  }
  // Cleared before the call because CreatSpecialGuest sets it again when the guest's Init fails.
  specialGuestCanCreat = false;
  CreatSpecialGuest(nullptr);
}

// Null data asks GuestSvr for a new record, while a saved record resumes that guest. Nothing
// happens when one is already present or the pool gives no body.
void GuestMgr::CreatSpecialGuest(std::shared_ptr<SpecialGuestData> data) {
  if (specialGuest != nullptr || GuestSvr::INSTANCE == nullptr) {
    return;
  }
  Node* body = GetGuestItem();
  if (body == nullptr) {
    return;
  }
  body->SetAlpha(1.0f);
  auto guest = std::make_shared<SpecialGuest>();
  // Set before Init, because RemoveSpecialGuest acts only on the guest held here and Init may
  // already raise steps.
  specialGuest = guest;
  if (data == nullptr) {
    GuestSvr::INSTANCE->CreatSpecialGuest();
    data = GuestSvr::INSTANCE->GetGuestTotalData().specialGuestData;
  }
  TemplateLibrary& templates = Engine::Get().Templates();
  Node* countDown =
      templates.Exists(COUNT_DOWN_TEMPLATE) ? &templates.Instantiate(COUNT_DOWN_TEMPLATE, *body) : nullptr;
  if (templates.Exists(CLICK_MASK_TEMPLATE)) {
    Node& mask = templates.Instantiate(CLICK_MASK_TEMPLATE, *body);
    mask.SetLocalPosition(glm::vec3(0.0f, 0.0f, CLICK_MASK_Z));
  }
  const glm::vec2 entry = StoreScene::SPECIAL_GUEST_CREAT_POS;
  if (!guest->Init(data, countDown, body, entry, entry, StoreScene::SPECIAL_GUEST_STAY_POS)) {
    specialGuestCanCreat = true;
  }
}

void GuestMgr::RecoverySpecialGuest() {
  if (GuestSvr::INSTANCE == nullptr) {
    return;
  }
  auto data = GuestSvr::INSTANCE->GetGuestTotalData().specialGuestData;
  if (data == nullptr) {
    return;
  }
  // Only a guest whose appointment was agreed or finished comes back after a restart. In another
  // step his record is dropped, and a new guest needs a new chance.
  if (data->guestFlow == SpecialGuestFlow::APPOINT_SURE || data->guestFlow == SpecialGuestFlow::APPOINT_FINISHED) {
    CreatSpecialGuest(data);
  } else {
    GuestSvr::INSTANCE->RemoveSpecialGuest();
  }
}

// His body goes back to the pool without what was put on it for him.
void GuestMgr::RemoveSpecialGuest(SpecialGuest& guest) {
  // Ignores a call from a guest who is no longer the current one, so he cannot clear the one who
  // followed him.
  if (specialGuest.get() != &guest) {
    return;
  }
  auto keep = specialGuest;
  specialGuest = nullptr;
  // The record is removed only if it is still his own.
  if (GuestSvr::INSTANCE != nullptr && GuestSvr::INSTANCE->GetCurSpecialGuestData() == guest.GuestData().get()) {
    GuestSvr::INSTANCE->RemoveSpecialGuest();
  }
  Node* body = guest.PersonUI();
  if (body == nullptr || ObjectMgr::INSTANCE == nullptr) {
    return;
  }
  if (Node* countDown = guest.CountDownRoot()) {
    countDown->Destroy();
  }
  ObjectMgr::INSTANCE->Free(PersonItem::kTypeName, *body);
}

void GuestMgr::SpecialGuestDoCommand(SpecialGuestFlow flow, SpecialGuest& guest) {
  switch (flow) {
    case SpecialGuestFlow::REMOVE: RemoveSpecialGuest(guest); break;
    case SpecialGuestFlow::APPOINT_WAITING:
    case SpecialGuestFlow::APPOINT_FINISHED:
      if (Node* body = guest.PersonUI(); body != nullptr && ObjectMgr::INSTANCE != nullptr) {
        if (auto* tips = ObjectMgr::INSTANCE->Get<GuestAmazingTips>(body)) {
          tips->GetNode().SetActive(true);
          // The same tips serve both steps, and the flag tells them whether he is still waiting or
          // has finished.
          tips->Init(flow == SpecialGuestFlow::APPOINT_WAITING);
          guest.ShowAmazingTips(tips);
        }
      }
      break;
    case SpecialGuestFlow::APPOINT_SURE:
      if (GuestSvr::INSTANCE != nullptr) {
        GuestSvr::INSTANCE->AppointGetSure();
      }
      break;
    case SpecialGuestFlow::APPOINT_SETTLE:
      if (UserSvr::INSTANCE != nullptr && guest.GuestData() != nullptr) {
        // Pays the sum stored in his record as it is, without the settle multiple that ordinary
        // guests get.
        UserSvr::INSTANCE->IncreaseCoin(guest.GuestData()->coinSet);
      }
      break;
    default: break;
  }
}

// A guest of the restaurant's list who is not in the room yet, so a table never seats the same person twice;
// only when all of them are in does anyone come again.
int GuestMgr::PickArrivingGuestId() const {
  // Kept as the fallback for when there is no config row or the whole list is already seated.
  const int drawn = StoreSceneSvr::INSTANCE->GetSceneRanGuestId();
  const StoreSceneConfig* row = StoreSceneSvr::INSTANCE->GetStoreSceneConfig(-1);
  if (row == nullptr) {
    return drawn;
  }
  std::vector<int> absent;
  for (int id : row->appearGuest) {
    const bool seated = std::any_of(guestList.begin(), guestList.end(),
                                    [id](const auto& guest) { return !guest->Removed() && guest->guestData.id == id; });
    // An id listed twice is taken once. From 2000, 2001, 2001, 2002 with 2000 seated, the choice
    // is between 2001 and 2002.
    if (!seated && std::find(absent.begin(), absent.end(), id) == absent.end()) {
      absent.push_back(id);
    }
  }
  return absent.empty() ? drawn : RandomUtil::RandomElement(absent);
}

void GuestMgr::CheckNewGuest() {
  if (StoreScene::INSTANCE == nullptr || StoreSceneSvr::INSTANCE == nullptr) {
    return;
  }
  Seat* seat = StoreScene::INSTANCE->GetRanVacancySeat();
  // In a full room the arrival is skipped, and the next check comes after another full interval.
  if (seat == nullptr) {
    return;
  }
  const int id = PickArrivingGuestId();
  if (auto guest = CreatNewGuest(seat, id, nullptr)) {
    PersonEvent::ON_GUEST_CREAT.Raise(*guest);
  }
}

// Lowers the switches for arrivals, offers and patience, so the lesson's guests neither get
// company nor lose patience. This happens even when the list comes back empty, so a TeachFinish
// must follow in either case.
std::vector<std::shared_ptr<Guest>> GuestMgr::TeachStart() {
  --guestComeSwitch;
  --guestFirstSwitch;
  --guestSeatTimeSwitch;
  StoreSceneEventHolder::ON_SCENE_CLEAR.Raise();
  std::vector<std::shared_ptr<Guest>> result;
  if (StoreScene::INSTANCE == nullptr || StoreSceneSvr::INSTANCE == nullptr || DishConfigMgr::INSTANCE == nullptr) {
    return result;
  }
  const auto seats = StoreScene::INSTANCE->GetUnlockSeatList();
  const DishConfig* dish = DishConfigMgr::INSTANCE->Get(0);
  const std::vector<int>* ids = StoreSceneSvr::INSTANCE->GetNewUnlockGuest();
  if (dish == nullptr || ids == nullptr) {
    return result;
  }
  // At most two guests, on seat indexes 0 and 1, and fewer when the id list is shorter.
  for (int index = 0; index < 2 && index < static_cast<int>(ids->size()); ++index) {
    GuestData record;
    {
      GuestData& made = GuestSvr::INSTANCE->CreatNewGuest((*ids)[static_cast<std::size_t>(index)]);
      made.seatIdx = index;
      // Recorded as having ordered, so TryRecovery puts the guest straight on his seat and
      // restores his order instead of walking him in.
      made.guestFlowEnum = GuestFlowEnum::GUEST_ORDER_SUCCESS;
      DemandData line;
      line.type = ItemTypeEnum::DISH_IN_INVENTORY;
      line.id = dish->id;
      line.name = dish->name;
      line.price = dish->productSellCoin;
      line.cnt = 1;
      made.demandDataList = {line};
      // Copied out because the reference leads into the service's list, which may change while the
      // guest is being made.
      record = made;
    }
    for (Seat* seat : seats) {
      if (seat->SeatIndex() == index) {
        if (auto guest = CreatNewGuest(seat, record.id, &record)) {
          // He then pays by tap alone, since RefreshSettle does nothing without this flag.
          guest->autoSettle = false;
          result.push_back(guest);
        }
      }
    }
  }
  return result;
}

// Raises again the three switches TeachStart lowered, so call it once for each start. Guests still
// in the room go back to paying by themselves when their time runs out.
void GuestMgr::TeachFinish() {
  ++guestComeSwitch;
  ++guestFirstSwitch;
  ++guestSeatTimeSwitch;
  for (auto& guest : guestList) {
    guest->autoSettle = true;
  }
}

}  // namespace lk
