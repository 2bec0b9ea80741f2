/*
 * Creates the two boost events and registers one callback that clears both, so neither is reset
 * without the other.
 */
#include "rules/events/buff_event_holder.h"

#include "engine/core/static_state.h"

namespace lk {

BuffEvent BuffEventHolder::ON_BUFF_START;
BuffEvent BuffEventHolder::ON_BUFF_END;

namespace {

const bool REGISTERED = StaticState::Register([] {
  BuffEventHolder::ON_BUFF_START.Clear();
  BuffEventHolder::ON_BUFF_END.Clear();
});

}  // namespace

}  // namespace lk
