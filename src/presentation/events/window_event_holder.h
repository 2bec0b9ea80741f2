#pragma once

#include "engine/events/event.h"

namespace lk {

class WindowBase;

class WindowBaseEvent : public Event<WindowBase&> {};

// Windows: one has finished opening, one is being removed, and the level-up window was confirmed.
class WindowEventHolder {
 public:
  static WindowBaseEvent WINDOW_OPEN;
  static WindowBaseEvent WINDOW_CLOSE;
  static Event<> USER_LEVEL_UP_WINDOW_CLOSE;

  WindowEventHolder() = delete;
};

}  // namespace lk
