/*
 * Creates the dish and inventory events, which differ in payload: a dish config, a list of
 * demands, a shared dish or two ints. One callback given to StaticState clears them.
 */
#include "rules/events/dish_data_event_holder.h"

#include "engine/core/static_state.h"

namespace lk {

DishConfigEvent DishDataEventHolder::ON_UNLOCK;
DishConfigListEvent DishDataEventHolder::ON_LACK;
DishDataEvent DishDataEventHolder::ON_BUILD_FINISH;
DishDataEvent DishDataEventHolder::ON_PRODUCE_FINISH;
DishDataEvent DishDataEventHolder::ON_MERGE;
DishDataEvent DishDataEventHolder::ON_LEVEL_UP;
DishDataEvent DishDataEventHolder::ON_DELETE;
DishDataEvent DishDataEventHolder::ON_DISH_NEW_HIGHEST_LEVEL;
DishInventoryEvent DishDataEventHolder::ON_DISH_INVENTORY_CHANGE;

namespace {

// The callback captures nothing, because the events are static members reached by name. An event
// defined above but missing from this list would be skipped when it runs.
const bool REGISTERED = StaticState::Register([] {
  DishDataEventHolder::ON_UNLOCK.Clear();
  DishDataEventHolder::ON_LACK.Clear();
  DishDataEventHolder::ON_BUILD_FINISH.Clear();
  DishDataEventHolder::ON_PRODUCE_FINISH.Clear();
  DishDataEventHolder::ON_MERGE.Clear();
  DishDataEventHolder::ON_LEVEL_UP.Clear();
  DishDataEventHolder::ON_DELETE.Clear();
  DishDataEventHolder::ON_DISH_NEW_HIGHEST_LEVEL.Clear();
  DishDataEventHolder::ON_DISH_INVENTORY_CHANGE.Clear();
});

}  // namespace

}  // namespace lk
