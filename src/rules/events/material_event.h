#pragma once

#include "engine/events/event.h"

namespace lk {

class MaterialChangeEvent : public Event<> {};

// Materials were added or taken.
class MaterialEvent {
 public:
  static MaterialChangeEvent ON_MATERIAL_CHANGE;

  MaterialEvent() = delete;
};

}  // namespace lk
