/*
 * Defines the diamond-arrival event and registers with StaticState a callback that clears it.
 */
#include "presentation/events/anim_event.h"

#include "engine/core/static_state.h"

namespace lk {

DiamondAnimEvent AnimEvent::ON_DIAMOND_CHANGE_ANIM_END;

namespace {

const bool REGISTERED = StaticState::Register([] { AnimEvent::ON_DIAMOND_CHANGE_ANIM_END.Clear(); });

}  // namespace

}  // namespace lk
