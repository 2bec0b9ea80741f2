#pragma once

#include <vector>

#include "engine/events/event.h"

namespace lk {

enum class GuestFlowEnum : int;
enum class WaiterFlowEnum : int;
enum class SpecialGuestFlow : int;
class Guest;
class Waiter;
class SpecialGuest;

class GuestCommandEvent : public Event<GuestFlowEnum, Guest&> {};
class WaiterCommandEvent : public Event<WaiterFlowEnum, Waiter&> {};
class SpecialGuestCommandEvent : public Event<SpecialGuestFlow, SpecialGuest&> {};
class GuestEvent : public Event<Guest&> {};
class GuestUnlockEvent : public Event<const std::vector<int>&> {};
class PersonStateChangeEvent : public Event<bool> {};

// Guests and waiters of the dining room. ON_PERSON_STATE_CHANGE is false when the people are to stop and true
// when they go on.
class PersonEvent {
 public:
  static GuestCommandEvent ON_GUEST_COMMAND_DO;
  static WaiterCommandEvent ON_WAITER_COMMAND_DO;
  static GuestEvent ON_GUEST_CREAT;
  static GuestEvent ON_GUEST_ANI_CHANGE;
  static GuestUnlockEvent ON_GUEST_UNLOCK;
  static SpecialGuestCommandEvent ON_SPECIAL_GUEST_COMMAND_DO;
  static PersonStateChangeEvent ON_PERSON_STATE_CHANGE;

  PersonEvent() = delete;
};

}  // namespace lk
