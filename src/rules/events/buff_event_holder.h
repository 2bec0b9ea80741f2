#pragma once

#include "engine/events/event.h"

namespace lk {

struct BuffData;

class BuffEvent : public Event<const BuffData&> {};

// Timed and permanent boosts: started and ended.
class BuffEventHolder {
 public:
  static BuffEvent ON_BUFF_START;
  static BuffEvent ON_BUFF_END;

  BuffEventHolder() = delete;
};

}  // namespace lk
