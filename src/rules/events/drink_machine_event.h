#pragma once

#include "engine/events/event.h"

namespace lk {

struct DrinkConfig;

// The drink machine: stock changes (a positive amount both ways), purchases and the finger game.
class DrinkMachineEvent {
 public:
  class DrinkInventoryEvent : public Event<int, int> {};
  class DrinkStockEvent : public Event<const DrinkConfig&, int> {};
  class MoraStateChangeEvent : public Event<bool> {};

  static DrinkInventoryEvent ON_DRINK_INVENTORY_CHANGE;
  static DrinkStockEvent ON_DRINK_STOCK;
  static MoraStateChangeEvent ON_MORA_STATE_CHANGE;

  DrinkMachineEvent() = delete;
};

}  // namespace lk
