/*
 * Registers the guests' and the waiters' body markers as components, each pooled under its own
 * prefab path.
 */
#include "screens/dining/characters/person_item.h"

#include "engine/scene/component_registry.h"
#include "presentation/media/object_mgr.h"

namespace lk {

LK_REGISTER_COMPONENT(PersonItem);
LK_REGISTER_COMPONENT(WaiterItem);
LK_REGISTER_POOLED(PersonItem, "Prefab/Home/StoreScene/Person");
LK_REGISTER_POOLED(WaiterItem, "Prefab/Home/StoreScene/Waiter");

}  // namespace lk
