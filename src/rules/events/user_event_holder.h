#pragma once

#include "engine/events/event.h"

namespace lk {

class UserEvent : public Event<int> {};
class UserDiamondEvent : public Event<int, bool> {};

// Changes of the player record. ON_COIN_CHANGE carries the new balance, ON_DIAMOND_CHANGE the signed change and
// whether the gain is to be animated.
class UserEventHolder {
 public:
  static UserEvent ON_EXP_CHANGE;
  static UserEvent ON_LEVEL_CHANGE;
  static UserEvent ON_COIN_CHANGE;
  static UserDiamondEvent ON_DIAMOND_CHANGE;

  UserEventHolder() = delete;
};

}  // namespace lk
