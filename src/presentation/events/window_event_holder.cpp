/*
 * Defines the three window events and registers one callback that clears them together; a new
 * event needs its own Clear line there.
 */
#include "presentation/events/window_event_holder.h"

#include "engine/core/static_state.h"

namespace lk {

WindowBaseEvent WindowEventHolder::WINDOW_OPEN;
WindowBaseEvent WindowEventHolder::WINDOW_CLOSE;
Event<> WindowEventHolder::USER_LEVEL_UP_WINDOW_CLOSE;

namespace {

const bool REGISTERED = StaticState::Register([] {
  WindowEventHolder::WINDOW_OPEN.Clear();
  WindowEventHolder::WINDOW_CLOSE.Clear();
  WindowEventHolder::USER_LEVEL_UP_WINDOW_CLOSE.Clear();
});

}  // namespace

}  // namespace lk
