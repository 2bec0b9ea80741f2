/*
 * Creates the gift bag event and registers a callback with StaticState that clears it.
 */
#include "rules/events/mall_event_holder.h"

#include "engine/core/static_state.h"

namespace lk {

GiftBagEvent MallEventHolder::ON_GIFT_BAG_GET;

namespace {

const bool REGISTERED = StaticState::Register([] { MallEventHolder::ON_GIFT_BAG_GET.Clear(); });

}  // namespace

}  // namespace lk
