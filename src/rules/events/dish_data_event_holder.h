#pragma once

#include <memory>
#include <vector>

#include "engine/events/event.h"

namespace lk {

struct DishConfig;
struct DishData;
struct DemandData;

class DishConfigEvent : public Event<const DishConfig&> {};
class DishConfigListEvent : public Event<const std::vector<DemandData>&> {};
class DishDataEvent : public Event<const std::shared_ptr<DishData>&> {};
class DishInventoryEvent : public Event<int, int> {};

// Dishes and the dish inventory. ON_PRODUCE_FINISH repeats on every main tick while a dish stays full, and
// ON_DISH_INVENTORY_CHANGE carries a positive amount both when dishes are added and when they are taken.
class DishDataEventHolder {
 public:
  static DishConfigEvent ON_UNLOCK;
  static DishConfigListEvent ON_LACK;
  static DishDataEvent ON_BUILD_FINISH;
  static DishDataEvent ON_PRODUCE_FINISH;
  static DishDataEvent ON_MERGE;
  static DishDataEvent ON_LEVEL_UP;
  static DishDataEvent ON_DELETE;
  static DishDataEvent ON_DISH_NEW_HIGHEST_LEVEL;
  static DishInventoryEvent ON_DISH_INVENTORY_CHANGE;

  DishDataEventHolder() = delete;
};

}  // namespace lk
