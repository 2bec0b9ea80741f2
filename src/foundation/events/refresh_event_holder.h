#pragma once

#include "engine/events/event.h"

namespace lk {

class RefreshEvent : public Event<int> {};

// The game clock's news: the main and count-down ticks (data first, then views, each with the milliseconds
// passed), pause and resume of the application, and the save tick on every second frame in "Home".
class RefreshEventHolder {
 public:
  static RefreshEvent ON_MAIN_REFRESH_DATA;
  static RefreshEvent ON_MAIN_REFRESH_UI;
  static RefreshEvent ON_COUNT_DOWN_REFRESH_DATA;
  static RefreshEvent ON_COUNT_DOWN_REFRESH_UI;
  static Event<> ON_GAME_PAUSE;
  static Event<> ON_GAME_RESUME;
  static Event<> ON_REACH_SVR_SAVE_TARGET_SPACE_FRAME;

  RefreshEventHolder() = delete;
};

}  // namespace lk
