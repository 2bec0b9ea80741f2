/*
 * Creates the material change event, which carries no details, and registers a callback clearing
 * it.
 */
#include "rules/events/material_event.h"

#include "engine/core/static_state.h"

namespace lk {

MaterialChangeEvent MaterialEvent::ON_MATERIAL_CHANGE;

namespace {

const bool REGISTERED = StaticState::Register([] { MaterialEvent::ON_MATERIAL_CHANGE.Clear(); });

}  // namespace

}  // namespace lk
