/*
 * Creates the drink machine's events and registers one callback that clears them, whatever their
 * payload types.
 */
#include "rules/events/drink_machine_event.h"

#include "engine/core/static_state.h"

namespace lk {

// The event types are nested in the class, so definitions outside it must qualify them.
DrinkMachineEvent::DrinkInventoryEvent DrinkMachineEvent::ON_DRINK_INVENTORY_CHANGE;
DrinkMachineEvent::DrinkStockEvent DrinkMachineEvent::ON_DRINK_STOCK;
DrinkMachineEvent::MoraStateChangeEvent DrinkMachineEvent::ON_MORA_STATE_CHANGE;

namespace {

const bool REGISTERED = StaticState::Register([] {
  DrinkMachineEvent::ON_DRINK_INVENTORY_CHANGE.Clear();
  DrinkMachineEvent::ON_DRINK_STOCK.Clear();
  DrinkMachineEvent::ON_MORA_STATE_CHANGE.Clear();
});

}  // namespace

}  // namespace lk
