/*
 * Creates the hour event, which carries the hour, and the argument-free day event, and registers
 * their joint clearing.
 */
#include "rules/events/time_filter_event.h"

#include "engine/core/static_state.h"

namespace lk {

HourChangeEvent TimeFilterEvent::ON_HOUR_CHANGE;
DayChangeEvent TimeFilterEvent::ON_DAY_CHANGE;

namespace {

const bool REGISTERED = StaticState::Register([] {
  TimeFilterEvent::ON_HOUR_CHANGE.Clear();
  TimeFilterEvent::ON_DAY_CHANGE.Clear();
});

}  // namespace

}  // namespace lk
