/*
 * Creates the events for changes of the player record and registers one callback that clears them.
 */
#include "rules/events/user_event_holder.h"

#include "engine/core/static_state.h"

namespace lk {

UserEvent UserEventHolder::ON_EXP_CHANGE;
UserEvent UserEventHolder::ON_LEVEL_CHANGE;
UserEvent UserEventHolder::ON_COIN_CHANGE;
// Has its own type because it carries a bool beside the amount.
UserDiamondEvent UserEventHolder::ON_DIAMOND_CHANGE;

namespace {

const bool REGISTERED = StaticState::Register([] {
  UserEventHolder::ON_EXP_CHANGE.Clear();
  UserEventHolder::ON_LEVEL_CHANGE.Clear();
  UserEventHolder::ON_COIN_CHANGE.Clear();
  UserEventHolder::ON_DIAMOND_CHANGE.Clear();
});

}  // namespace

}  // namespace lk
