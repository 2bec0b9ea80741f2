#pragma once

#include "engine/events/event.h"

namespace lk {

class FinishExploreEvent : public Event<int> {};

// Exploration: an area's expedition finished (with the area id), and its result box opened.
class ExploreEvent {
 public:
  static FinishExploreEvent EXPLORE_FINISH;
  static Event<> EXPLORE_FINISH_GET_RESULT;

  ExploreEvent() = delete;
};

}  // namespace lk
