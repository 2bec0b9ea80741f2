#pragma once

namespace lk {

// The animation a guest shows; stored with the guest.
enum class GuestAniEnum {
  UNSET = 0,
  WALK = 1,
  WALK_ANGRY = 2,
  WALK_HAPPY = 3,
  ANGRY = 4,
  HAPPY = 5,
  STOP = 6,
  SIT = 7,
  STAND = 8,
  EAT = 9,
};

// The step of a guest's flow; stored with the guest.
enum class GuestFlowEnum {
  UNSET = 0,
  GUEST_REMOVE = 1,
  GUEST_GO_TO_SEAT = 2,
  GUEST_WAIT_FOR_SERVING = 3,
  GUEST_ORDER_START = 4,
  GUEST_ORDER_SUCCESS = 5,
  GUEST_ORDER_SETTLE_START = 6,
  GUEST_ORDER_SETTLE_DO = 7,
  GUEST_ORDER_SETTLE_END = 8,
  GUEST_WAIT_DISH = 9,
  GUEST_LEAVE = 10,
};

// The step of the special guest's appointment.
enum class SpecialGuestFlow {
  UNSET = 0,
  REMOVE = 1,
  GO_TO_POINT = 2,
  APPOINT_WAITING = 3,
  APPOINT_SURE = 4,
  APPOINT_FINISHED = 5,
  APPOINT_SETTLE = 6,
  LEAVE = 7,
};

enum class WaiterAniEnum {
  UNSET = 0,
  WAITER_SERVER_START = 1,
  WAITER_SERVER_END = 2,
  WAITER_ORDER_MOVE = 3,
  WAITER_ORDER_STAND = 4,
};

enum class WaiterFlowEnum {
  UNSET = 0,
  WAITER_REMOVE = 1,
  WAITER_SERVER_START = 2,
  WAITER_SERVING = 3,
  WAITER_SERVER_END = 4,
  WAITER_ORDER_START = 5,
  WAITER_ORDERING = 6,
  WAITER_ORDER_END = 7,
};

// The kind of a line of a guest's order, as the order generator draws it.
enum class DemandEnum {
  DISH_RAN = 0,
  DISH_NEWEST = 1,
  DISH_OLDER = 2,
  DISH_LOWEST = 3,
  DISH_OTHERS = 4,
  DRINK_RAN = 5,
};

// The bargaining game: how a round went for the player, and the trader's mood.
enum class UserStatusEnum { WIN = 1, LOSE = 2, DRAW = 3, NONE = 4 };
enum class BusinessmanStatusEnum { NORMAL = 1, DEPRESSED = 2, CRY = 3 };

}  // namespace lk
