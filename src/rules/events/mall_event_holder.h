#pragma once

#include "engine/events/event.h"

namespace lk {

class GiftBagEvent : public Event<int> {};

// The mall: a gift bag was granted, after its contents (with its item id).
class MallEventHolder {
 public:
  static GiftBagEvent ON_GIFT_BAG_GET;
};

}  // namespace lk
