/*
 * Creates the shop's refresh event, which carries no arguments, and registers a callback clearing
 * it.
 */
#include "rules/events/shop_event_holder.h"

#include "engine/core/static_state.h"

namespace lk {

ShopEvent ShopEventHolder::ON_COUNT_DOWN_REFRESH;

namespace {

const bool REGISTERED = StaticState::Register([] { ShopEventHolder::ON_COUNT_DOWN_REFRESH.Clear(); });

}  // namespace

}  // namespace lk
