/*
 * Creates the start and end events of the build boost, both without arguments, and registers one
 * callback that clears the pair.
 */
#include "rules/events/level_two_build_event_holder.h"

#include "engine/core/static_state.h"

namespace lk {

LevelTwoBuildEvent LevelTwoBuildEventHolder::ON_EFFECT_START;
LevelTwoBuildEvent LevelTwoBuildEventHolder::ON_EFFECT_END;

namespace {

const bool REGISTERED = StaticState::Register([] {
  LevelTwoBuildEventHolder::ON_EFFECT_START.Clear();
  LevelTwoBuildEventHolder::ON_EFFECT_END.Clear();
});

}  // namespace

}  // namespace lk
