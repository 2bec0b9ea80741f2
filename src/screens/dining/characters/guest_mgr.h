#pragma once

#include <memory>
#include <vector>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Guest;
class Node;
class Seat;
struct GuestData;
enum class GuestFlowEnum : int;

// Fills the dining room with guests and keeps them going: a new guest every three seconds while a seat is
// free, the saved guests back on their seats at start, an answer to every step a guest takes (send a waiter,
// make up the order, hand over the pay bubble, pay out), the guests' timers on the count-down tick, and the
// room's pause. Its gates are counters: whoever closes one opens it again, and it is open above 0.
class GuestMgr : public Component, public SingleInstance<GuestMgr> {
  LK_COMPONENT(GuestMgr)
 public:
  static constexpr int POOL_SIZE = 10;
  static constexpr int CREAT_CHECK_MS = 3000;
  static constexpr int FIRST_CHECK_MS = 90000;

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
  void GuestFinishSettle(Guest& guest);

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

 private:
  void GuestRestore();
  void AngryFullCheck();

  Handle<Node> guestHolder;
  std::vector<std::shared_ptr<Guest>> guestList;
};

}  // namespace lk
