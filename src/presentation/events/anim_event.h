#pragma once

#include "engine/events/event.h"

namespace lk {

class DiamondAnimEvent : public Event<int> {};

// Animations: the flying diamonds of an effect arrived, with how many they carry.
class AnimEvent {
 public:
  static DiamondAnimEvent ON_DIAMOND_CHANGE_ANIM_END;

  AnimEvent() = delete;
};

}  // namespace lk
