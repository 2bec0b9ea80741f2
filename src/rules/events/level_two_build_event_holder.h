#pragma once

#include "engine/events/event.h"

namespace lk {

class LevelTwoBuildEvent : public Event<> {};

// The level-two build boost: its effect starts and ends.
class LevelTwoBuildEventHolder {
 public:
  static LevelTwoBuildEvent ON_EFFECT_START;
  static LevelTwoBuildEvent ON_EFFECT_END;

  LevelTwoBuildEventHolder() = delete;
};

}  // namespace lk
