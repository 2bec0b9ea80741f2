#pragma once

#include "engine/events/event.h"

namespace lk {

struct PropData;

class PropEvent : public Event<const PropData&> {};

// Owned props: added, taken and used.
class PropEventHolder {
 public:
  static PropEvent ON_PROP_ADD;
  static PropEvent ON_PROP_CONSUME;
  static PropEvent ON_PROP_USED;
};

}  // namespace lk
