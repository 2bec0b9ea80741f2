#pragma once

#include "engine/events/event.h"

namespace lk {

class ShopEvent : public Event<> {};

// The trader's shop drew new goods when its count-down ran out.
class ShopEventHolder {
 public:
  static ShopEvent ON_COUNT_DOWN_REFRESH;

  ShopEventHolder() = delete;
};

}  // namespace lk
