#pragma once

#include "engine/events/event.h"

namespace lk {

// Tasks and achievements: finished and rewarded, and the task window's cue to redraw.
class AchievementEvent {
 public:
  static Event<> BRANCH_ACHIEVEMENT_FINISH_EVENT;
  static Event<> MAIN_ACHIEVEMENT_TASK_FINISH_EVENT;
  static Event<> MAIN_ACHIEVEMENT_FINISH_EVENT;
  static Event<> RECEIVE_MAIN_ACHIEVEMENT_TASK_REWARD_EVENT;
  static Event<> RECEIVE_MAIN_ACHIEVEMENT_REWARD_EVENT;
  static Event<> RECEIVE_BRANCH_ACHIEVEMENT_REWARD_EVENT;
  static Event<> REFRESH_TASK_WINDOW_EVENT;

  AchievementEvent() = delete;
};

}  // namespace lk
