/*
 * Creates the three prop events, which share one type and pass the prop by const reference, and
 * registers their joint clearing.
 */
#include "rules/events/prop_event_holder.h"

#include "engine/core/static_state.h"

namespace lk {

PropEvent PropEventHolder::ON_PROP_ADD;
PropEvent PropEventHolder::ON_PROP_CONSUME;
PropEvent PropEventHolder::ON_PROP_USED;

namespace {

const bool REGISTERED = StaticState::Register([] {
  PropEventHolder::ON_PROP_ADD.Clear();
  PropEventHolder::ON_PROP_CONSUME.Clear();
  PropEventHolder::ON_PROP_USED.Clear();
});

}  // namespace

}  // namespace lk
