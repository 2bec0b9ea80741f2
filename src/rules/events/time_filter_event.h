#pragma once

#include "engine/events/event.h"

namespace lk {

class HourChangeEvent : public Event<int> {};
class DayChangeEvent : public Event<> {};

// The local calendar: a new hour (0 to 23) and a new day.
class TimeFilterEvent {
 public:
  static HourChangeEvent ON_HOUR_CHANGE;
  static DayChangeEvent ON_DAY_CHANGE;

  TimeFilterEvent() = delete;
};

}  // namespace lk
