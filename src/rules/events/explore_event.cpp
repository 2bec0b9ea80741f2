/*
 * Creates the two exploration events, one with an area id and one without arguments, and registers
 * their joint clearing.
 */
#include "rules/events/explore_event.h"

#include "engine/core/static_state.h"

namespace lk {

FinishExploreEvent ExploreEvent::EXPLORE_FINISH;
Event<> ExploreEvent::EXPLORE_FINISH_GET_RESULT;

namespace {

const bool REGISTERED = StaticState::Register([] {
  ExploreEvent::EXPLORE_FINISH.Clear();
  ExploreEvent::EXPLORE_FINISH_GET_RESULT.Clear();
});

}  // namespace

}  // namespace lk
