/*
 * Carries one customer through a chain of saved steps, from walking in, through ordering and
 * paying, to walking out. DoCommand is the hub: it stores the step in guestData, copies that to
 * the GuestSvr record with the same seat index, then raises an event whose listeners may start the
 * next step inside the same call. Walks and clips continue through callbacks that hold the guest
 * weakly, so a shared_ptr must own him before Init, and a seat must be chosen before TryRecovery
 * can place him.
 */
#include "screens/dining/characters/guest.h"

#include <array>
#include <glm/geometric.hpp>
#include <string_view>

#include "engine/anim/armature.h"
#include "engine/input/collider.h"
#include "engine/scene/node.h"
#include "rules/events/person_event.h"
#include "rules/services/guest_svr.h"
#include "screens/dining/characters/guest_mgr.h"
#include "screens/dining/dining_space.h"
#include "screens/dining/orders/demand_mgr.h"
#include "screens/dining/orders/guest_demand_info.h"
#include "screens/dining/orders/guest_demand_ui.h"
#include "screens/dining/orders/guest_settle_ui.h"
#include "screens/dining/room/home_camera_mgr.h"
#include "screens/dining/room/seat.h"
#include "screens/dining/room/table.h"

namespace lk {

namespace {
constexpr float GUEST_SPEED = 150.0f;  // pixels a second
constexpr glm::vec3 DEMAND_UI_OFFSET{0.0f, 60.0f, 0.0f};
constexpr glm::vec3 SETTLE_UI_PLACE{0.0f, 0.0f, 1.0f};

constexpr std::array<std::string_view, 12> GUEST_ARMATURE_NAME_LIST = {
    "2000_boy",        "2001_girl",      "2002_MigrantWorkers", "2003_cleaner",
    "2004_police",     "2005_Landlord",  "2006_doctor",         "2007_FlightAttendan",
    "2008_Programmer", "2009_cosplayer", "2010_foreigner",      "2011_fashionwoman"};

// The seat index ties a guest to his record, and the first match wins. The pointer leads into the
// service's own list, so use it at once and don't keep it past a call that adds or removes guests.
GuestData* FindRecord(int seatIdx) {
  if (GuestSvr::INSTANCE == nullptr) {
    return nullptr;
  }
  for (GuestData& record : GuestSvr::INSTANCE->GetGuestTotalData().guestDataList) {
    if (record.seatIdx == seatIdx) {
      return &record;
    }
  }
  return nullptr;
}
}  // namespace

// Matches by prefix, so "2003" gives "2003_cleaner" and an unknown key gives an empty string. An
// empty key would match the first name, which the check at the top prevents.
std::string GuestArmatureName(const std::string& skinKey) {
  if (skinKey.empty()) {
    return {};
  }
  for (std::string_view name : GUEST_ARMATURE_NAME_LIST) {
    if (name.starts_with(skinKey)) {
      return std::string(name);
    }
  }
  return {};
}

Guest::~Guest() = default;

// guestData is filled before UIInit because a failure there calls Remove, and the manager finds
// the record to drop by the seat index in it.
bool Guest::Init(const GuestData& data, Node* guestUI, glm::vec2 getIn, glm::vec2 getOut) {
  guestData = data;
  if (!UIInit(guestUI, std::to_string(data.id), getIn, getOut)) {
    Remove();
    return false;
  }
  moveSpeed = GUEST_SPEED;
  sceneLeave.Start(this, &Guest::OnStoreSceneChange);
  return true;
}

void Guest::OnStoreSceneChange() { Remove(); }

std::string Guest::GetSkinName(const std::string& skinKey) { return GuestArmatureName(skinKey); }

void Guest::ChooseTheSeat(Seat* seat) {
  if (seat == nullptr) {
    return;
  }
  aimSeat = seat;
  guestData.seatIdx = seat->SeatIndex();
  seat->GuestChoose(shared_from_this());
}

// Where a guest stands when put back after a restart, by the step he was saved in.
void Guest::TryRecovery() {
  auto self = shared_from_this();
  const GuestFlowEnum saved = guestData.guestFlowEnum;
  switch (saved) {
    case GuestFlowEnum::UNSET:
    case GuestFlowEnum::GUEST_GO_TO_SEAT:
      // A guest who had not reached his seat starts again from the entrance, however far he had
      // walked; the steps below the switch put him straight on the seat.
      if (Node* body = PersonUI()) {
        body->SetLocalPosition(glm::vec3(comePoint, 0.0f));
      }
      GoToSeat([weak = weak_from_this()] {
        if (auto guest = weak.lock()) {
          guest->OrderWaiting();
        }
      });
      return;
    case GuestFlowEnum::GUEST_REMOVE:
    case GuestFlowEnum::GUEST_LEAVE: Remove(); return;
    default: break;
  }
  if (Node* body = PersonUI(); body != nullptr && aimSeat != nullptr) {
    body->SetLocalPosition(glm::vec3(aimSeat->GuestPos(), 0.0f));
    FlipX(aimSeat->FlipX());
  }
  AniStand(-1, nullptr);
  ResetSortLayer();
  switch (saved) {
    case GuestFlowEnum::GUEST_WAIT_FOR_SERVING: OrderWaiting(); break;
    case GuestFlowEnum::GUEST_ORDER_START: DoCommand(GuestFlowEnum::GUEST_ORDER_START); break;
    case GuestFlowEnum::GUEST_ORDER_SUCCESS:
      if (DemandMgr::INSTANCE != nullptr) {
        DemandMgr::INSTANCE->RecoverDemandInfo(self, false);
      }
      break;
    case GuestFlowEnum::GUEST_ORDER_SETTLE_START:
    case GuestFlowEnum::GUEST_ORDER_SETTLE_DO:
      if (DemandMgr::INSTANCE != nullptr) {
        DemandMgr::INSTANCE->RecoverDemandInfo(self, true);
      }
      break;
    case GuestFlowEnum::GUEST_ORDER_SETTLE_END:
      RemoveSettleUI();
      DoCommand(GuestFlowEnum::GUEST_ORDER_SETTLE_END);
      break;
    case GuestFlowEnum::GUEST_WAIT_DISH: DoCommand(GuestFlowEnum::GUEST_WAIT_DISH); break;
    default: break;
  }
}

// How far beside the seat the walk turns, in multiples of DiningSpace::UNIT. It reads aimSeat
// unchecked, so callers must test it first, as GoToSeat and Leave do.
float Guest::SideOffset(bool leaving) const {
  const int index = aimSeat->GetTable().TableIdx();
  if (index == 2) {
    return 2.0f;
  }
  if (index == 1) {
    if (aimSeat->SeatId() == 1) {
      return leaving ? 0.3f : 1.5f;
    }
    return 3.0f;
  }
  return 1.0f;
}

void Guest::GoToSeat(Action fun) {
  if (PersonUI() == nullptr || aimSeat == nullptr) {
    Leave();
    return;
  }
  DoCommand(GuestFlowEnum::GUEST_GO_TO_SEAT);
  aimSeat->GuestChoose(shared_from_this());
  const glm::vec2 seatPos = aimSeat->GuestPos();
  const glm::vec2 from = LocalPos();
  const float d = SideOffset(false) * DiningSpace::UNIT;
  // The walk has two legs: level along the entrance line to a point short of the seat, then
  // straight to it. At table index 2 a guest coming from the left turns 2 units left of the seat.
  const glm::vec2 approach(seatPos.x > from.x ? seatPos.x - d : seatPos.x + d, from.y);
  MoveTo(approach, glm::distance(from, approach), [weak = weak_from_this(), seatPos, fun] {
    auto guest = weak.lock();
    if (guest == nullptr || guest->removed) {
      return;
    }
    guest->MoveTo(seatPos, glm::distance(guest->LocalPos(), seatPos), fun);
  });
  ChangeAni(static_cast<int>(GuestAniEnum::WALK), -1, nullptr);
}

void Guest::Leave() {
  auto self = shared_from_this();
  DoCommand(GuestFlowEnum::GUEST_LEAVE);
  // Listeners have run by now and may have removed him, in which case there is no walk to start.
  if (PersonUI() == nullptr || removed) {
    return;
  }
  const glm::vec2 from = LocalPos();
  const glm::vec2 seatPos = aimSeat != nullptr ? aimSeat->GuestPos() : from;
  const float e = aimSeat != nullptr ? SideOffset(true) * DiningSpace::UNIT : 0.0f;
  const glm::vec2 exit(leavePoint.x < from.x ? seatPos.x - e : seatPos.x + e, leavePoint.y);
  // Read before the walk clip is chosen, because GetAniName overwrites guestAniEnum. A guest who
  // was eating leaves with the happy walk, a fuming one with the angry walk.
  const GuestAniEnum last = guestData.guestAniEnum;
  MoveTo(exit, glm::distance(from, exit), [weak = weak_from_this()] {
    auto guest = weak.lock();
    if (guest == nullptr || guest->removed) {
      return;
    }
    guest->MoveTo(guest->leavePoint, glm::distance(guest->LocalPos(), guest->leavePoint), [weak] {
      if (auto again = weak.lock()) {
        again->Remove();
      }
    });
  });
  const GuestAniEnum walk = last == GuestAniEnum::EAT     ? GuestAniEnum::WALK_HAPPY
                            : last == GuestAniEnum::ANGRY ? GuestAniEnum::WALK_ANGRY
                                                          : GuestAniEnum::WALK;
  ChangeAni(static_cast<int>(walk), -1, nullptr);
}

// More than a lookup: it stores the new mood, saves it and tells the listeners. The save comes
// before the event because the manager's angry check asks GuestSvr for its count.
std::string Guest::GetAniName(int aniFlow) {
  guestData.guestAniEnum = static_cast<GuestAniEnum>(aniFlow);
  SaveRecord();
  PersonEvent::ON_GUEST_ANI_CHANGE.Raise(*this);
  return GuestMgr::GetGuestAniName(guestData);
}

void Guest::OrderWaiting() {
  if (aimSeat != nullptr) {
    FlipX(aimSeat->FlipX());
  }
  AniStand(-1, nullptr);
  DoCommand(GuestFlowEnum::GUEST_WAIT_FOR_SERVING);
}

void Guest::OrderCreatSuccess(const GuestDemandInfo& info, GuestDemandUI* ui) {
  // Set before the step below, so that the order lines and the new step are saved together.
  guestData.demandDataList = info.demandDataList;
  if (ui != nullptr) {
    if (Node* body = PersonUI()) {
      demandUI = ui;
      ui->GetNode().SetWorldPosition(body->WorldPosition() + DEMAND_UI_OFFSET);
      LeanDemandUI(*ui);
      ui->GetNode().SetAlpha(shown ? 1.0f : 0.0f);
    } else {
      ui->Remove();
    }
  }
  DoCommand(GuestFlowEnum::GUEST_ORDER_SUCCESS);
}

// The guest at a table's left place leans his bubble to the left, the other to the right, both kept inside
// their room.
void Guest::LeanDemandUI(GuestDemandUI& ui) const {
  if (aimSeat == nullptr) {
    ui.SetLean(0, 0.0f, 0.0f);
    return;
  }
  const Node* room = aimSeat->GetTable().GetNode().Parent();
  const float origin = room != nullptr ? room->WorldPosition().x : 0.0f;
  // Rooms lie side by side, one background width apart. Scene 1 is centred on the origin and scene
  // 2 one width to the right, so its bubbles stay between 0.5 and 1.5 widths from the origin.
  const float centre = origin + static_cast<float>(aimSeat->SceneId() - 1) * HomeCameraMgr::SCENE_BG_WIDTH;
  const float half = HomeCameraMgr::SCENE_BG_WIDTH * 0.5f;
  ui.SetLean(aimSeat->FlipX() ? -1 : 1, centre - half, centre + half);
}

void Guest::SetDemandLines(const std::vector<DemandData>& lines) {
  guestData.demandDataList = lines;
  SaveRecord();
}

// The comparison keeps a late call from an older bubble from dropping a newer one.
void Guest::ForgetDemandUI(const GuestDemandUI* ui) {
  if (demandUI.Get() == ui) {
    demandUI = nullptr;
  }
}

// Patience runs only while the order waits, and is saved at each call, so a restart does not reset
// it. Both limits are strict: with calls of 1000 ms he fumes at 31000 and leaves at 91000. The
// mood test keeps the angry clip from starting over at each call.
void Guest::RefreshSeatTime(int ms) {
  if (guestData.guestFlowEnum != GuestFlowEnum::GUEST_ORDER_SUCCESS) {
    return;
  }
  guestData.seatTime += ms;
  SaveRecord();
  if (guestData.seatTime > LEAVE_MS) {
    Leave();
  } else if (guestData.seatTime > ANGRY_MS && guestData.guestAniEnum != GuestAniEnum::ANGRY) {
    AniAngry(-1, nullptr);
  }
}

void Guest::OrderSettle() {
  if (guestData.guestFlowEnum == GuestFlowEnum::GUEST_ORDER_SETTLE_DO) {
    return;
  }
  demandUI = nullptr;
  DoCommand(GuestFlowEnum::GUEST_ORDER_SETTLE_START);
  AniStand(-1, nullptr);
}

void Guest::StartSettle(GuestSettleUI* ui) {
  if (ui == nullptr) {
    return;
  }
  // Clears a bubble left from an earlier start, so that one guest holds one pay bubble.
  RemoveSettleUI();
  settleTime = SETTLE_MS;
  settleUI = ui;
  ui->GetNode().SetLocalPosition(SETTLE_UI_PLACE);
  const std::int64_t amount = DemandMgr::INSTANCE != nullptr ? DemandMgr::INSTANCE->GetDemandSettleAmount(*this) : 0;
  ui->onRemoveEvent.Add(this, [this](GuestSettleUI& removedUi) {
    if (settleUI.Get() == &removedUi) {
      settleUI = nullptr;
    }
  });
  ui->onClickEvent.Add(this, &Guest::DoingSettle);
  ui->onFinishEvent.Add(this, &Guest::SettleEnd);
  ui->SetShown(shown);
  ui->Init(amount);
}

// Moves on from SETTLE_START alone, so further taps change nothing.
void Guest::DoingSettle() {
  if (guestData.guestFlowEnum == GuestFlowEnum::GUEST_ORDER_SETTLE_START) {
    DoCommand(GuestFlowEnum::GUEST_ORDER_SETTLE_DO);
  }
}

void Guest::SettleEnd() {
  auto self = shared_from_this();
  RemoveSettleUI();
  DoCommand(GuestFlowEnum::GUEST_ORDER_SETTLE_END);
}

// Returns true only when this call ended the payment. With calls of 1000 ms the tenth brings the
// 10000 to exactly 0 and settles. While the bubble is busy with a tap this waits, and
// onFinishEvent ends the payment through SettleEnd.
bool Guest::RefreshSettle(int ms) {
  GuestSettleUI* ui = settleUI.Get();
  if (ui == nullptr || !autoSettle) {
    return false;
  }
  settleTime -= static_cast<float>(ms);
  if (settleTime > 0.0f || ui->SettleDoing()) {
    return false;
  }
  auto self = shared_from_this();
  RemoveSettleUI();
  DoCommand(GuestFlowEnum::GUEST_ORDER_SETTLE_END);
  return true;
}

void Guest::RemoveSettleUI() {
  if (GuestSettleUI* ui = settleUI.Get()) {
    // The handle is emptied before Remove, so the bubble's remove event finds nothing left to
    // clear.
    settleUI = nullptr;
    ui->Remove();
  }
}

void Guest::OrderFinished() {
  AniHappy(1, [weak = weak_from_this()] {
    auto guest = weak.lock();
    if (guest == nullptr || guest->removed) {
      return;
    }
    // Eating comes last, so Leave finds EAT as his mood and picks the happy walk.
    guest->AniEat(2, [weak] {
      if (auto again = weak.lock(); again != nullptr && !again->removed) {
        again->Leave();
      }
    });
  });
}

void Guest::AniStand(int playTime, Action complete) {
  KillWalk();
  ChangeAni(static_cast<int>(GuestAniEnum::SIT), playTime, std::move(complete));
}
void Guest::AniHappy(int playTime, Action complete) {
  ChangeAni(static_cast<int>(GuestAniEnum::HAPPY), playTime, std::move(complete));
}
void Guest::AniAngry(int playTime, Action complete) {
  ChangeAni(static_cast<int>(GuestAniEnum::ANGRY), playTime, std::move(complete));
}
void Guest::AniEat(int playTime, Action complete) {
  ChangeAni(static_cast<int>(GuestAniEnum::EAT), playTime, std::move(complete));
}

// Saves before raising, because a listener may take the next step within the call: after
// GUEST_ORDER_SETTLE_END the manager moves him on to GUEST_WAIT_DISH. On return guestFlowEnum may
// therefore differ from flow. The self pointer keeps him alive when the manager drops him from its
// list.
void Guest::DoCommand(GuestFlowEnum flow) {
  auto self = shared_from_this();
  guestData.guestFlowEnum = flow;
  SaveRecord();
  PersonEvent::ON_GUEST_COMMAND_DO.Raise(flow, *this);
}

void Guest::SaveRecord() {
  // Once he is removed his seat index may belong to another guest, whose record must not be
  // overwritten.
  if (removed) {
    return;
  }
  if (GuestData* record = FindRecord(guestData.seatIdx)) {
    *record = guestData;
    GuestSvr::INSTANCE->UpdateGuestFlow(*record, guestData.guestFlowEnum);
  }
}

void Guest::Remove() {
  if (removed) {
    return;
  }
  auto self = shared_from_this();
  sceneLeave.Stop();
  // The seat and the bubbles are let go before the step is raised, because the manager then
  // returns the body to the pool. The removed flag follows last, since SaveRecord skips a removed
  // guest.
  Clear();
  DoCommand(GuestFlowEnum::GUEST_REMOVE);
  removed = true;
}

void Guest::Clear() {
  StopTheTask();
  if (DemandMgr::INSTANCE != nullptr) {
    DemandMgr::INSTANCE->CloseTheDemand(*this);
  }
  RemoveSettleUI();
}

// Stops him without touching his record or raising a step. The manager calls it alone when it is
// destroyed, so that he can be restored later.
void Guest::StopTheTask() {
  KillWalk();
  ClearCompleteListener();
  if (aimSeat != nullptr) {
    aimSeat->GuestLeave(*this);
  }
}

// Hiding only stops drawing and taps: clips and walks go on, so a guest served meanwhile still leaves.
void Guest::UIState(bool state) {
  // Kept so that order and pay bubbles made while he is hidden start hidden too.
  shown = state;
  if (Node* body = PersonUI()) {
    body->SetAlpha(state ? 1.0f : 0.0f);
  }
  if (GuestDemandUI* ui = demandUI.Get()) {
    ui->GetNode().SetAlpha(state ? 1.0f : 0.0f);
  }
  if (GuestSettleUI* ui = settleUI.Get()) {
    ui->SetShown(state);
  }
}

}  // namespace lk
