#pragma once

#include <memory>
#include <vector>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Guest;
class Node;
class SpecialGuest;
struct SpecialGuestData;
class Seat;
struct GuestData;
enum class GuestFlowEnum : int;
enum class SpecialGuestFlow : int;

// Fills the dining room with guests and keeps them going: a new guest every three seconds while a seat is
// free, the saved guests back on their seats at start, an answer to every step a guest takes (send a waiter,
// make up the order, hand over the pay bubble, pay out), the guests' timers on the count-down tick, and the
// room's pause. Its gates are counters: whoever closes one opens it again, and it is open above 0. From level 8
// it also brings the special guest now and then, and puts a confirmed appointment back after a restart.
class GuestMgr : public Component, public SingleInstance<GuestMgr> {
  LK_COMPONENT(GuestMgr)
 public:
  static constexpr int POOL_SIZE = 10;
  static constexpr int CREAT_CHECK_MS = 3000;
  static constexpr int FIRST_CHECK_MS = 90000;
  static constexpr int SPECIAL_GUEST_LEVEL = 8;
  static constexpr int SPECIAL_CHECK_MIN_MS = 300000;
  static constexpr int SPECIAL_CHECK_MAX_MS = 480000;
  static constexpr int SPECIAL_FIRST_MIN_S = 60;
  static constexpr int SPECIAL_FIRST_MAX_S = 180;
  static constexpr int SPECIAL_EARLIEST_HOUR = 6;

  void Bind(Binder& bind) override;
  void OnDestroy() override;

  void Init();
  std::shared_ptr<Guest> CreatNewGuest(Seat* seat, int guestId, const GuestData* data);
  Node* GetGuestItem();
  void RemoveGuestItem(Guest& guest);
  std::vector<std::shared_ptr<Guest>> TeachStart();
  void TeachFinish();
  static std::string GetGuestAniName(const GuestData& data);

  void GuestDoCommand(GuestFlowEnum flow, Guest& guest);
  void GuestAniChange(Guest& guest);
  void GuestFlowState(bool state);
  void GuestRefresh(int ms);
  void GuestFirstState(bool state);
  void CheckNewGuest();
  int PickArrivingGuestId() const;
  void GuestFinishSettle(Guest& guest);

  // The special guest's side.
  void SpecialGuestComeChecker(int ms);
  void SpecialGuestChecker();
  void CheckSpecialGuestFirstTime(int level);
  void CreatSpecialGuest(std::shared_ptr<SpecialGuestData> data);
  void RecoverySpecialGuest();
  void RemoveSpecialGuest(SpecialGuest& guest);
  void SpecialGuestDoCommand(SpecialGuestFlow flow, SpecialGuest& guest);
  SpecialGuest* GetSpecialGuest() const { return specialGuest.get(); }

  const std::vector<std::shared_ptr<Guest>>& GuestList() const { return guestList; }
  std::shared_ptr<Guest> FindGuest(const Guest& guest) const;

  int guestComeSwitch = 0;
  int guestFirstSwitch = 1;
  int guestSeatTimeSwitch = 1;
  int guestAutoSettleSwitch = 1;
  int windowGuestSeatTimeSwitch = 1;
  int windowGuestAutoSettleSwitch = 1;
  bool guestFirstCanShow = false;
  bool guestFirstShowing = false;
  int guestFirstCheckInterval = FIRST_CHECK_MS;
  int guestCreatCheckInterval = CREAT_CHECK_MS;
  int guestFlowState = 1;
  bool specialGuestCanCreat = false;
  int speGuestCheckInterval = 0;

 private:
  void SpecialGuestInit();
  void OnHourChange(int hour);
  void GuestRestore();
  void AngryFullCheck();

  Handle<Node> guestHolder;
  std::vector<std::shared_ptr<Guest>> guestList;
  std::shared_ptr<SpecialGuest> specialGuest;
  bool levelListening = false;
};

}  // namespace lk
