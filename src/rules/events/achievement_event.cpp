/*
 * Creates the achievement and task events, none of which carries an argument, and hands
 * StaticState one callback that clears them. A new event needs both a definition and a Clear line
 * here.
 */
#include "rules/events/achievement_event.h"

#include "engine/core/static_state.h"

namespace lk {

Event<> AchievementEvent::BRANCH_ACHIEVEMENT_FINISH_EVENT;
Event<> AchievementEvent::MAIN_ACHIEVEMENT_TASK_FINISH_EVENT;
Event<> AchievementEvent::MAIN_ACHIEVEMENT_FINISH_EVENT;
Event<> AchievementEvent::RECEIVE_MAIN_ACHIEVEMENT_TASK_REWARD_EVENT;
Event<> AchievementEvent::RECEIVE_MAIN_ACHIEVEMENT_REWARD_EVENT;
Event<> AchievementEvent::RECEIVE_BRANCH_ACHIEVEMENT_REWARD_EVENT;
Event<> AchievementEvent::REFRESH_TASK_WINDOW_EVENT;

namespace {

// The bool exists to make the Register call run during static initialisation. The events above are
// set up first, as one unit's variables are initialised in order of definition.
const bool REGISTERED = StaticState::Register([] {
  AchievementEvent::BRANCH_ACHIEVEMENT_FINISH_EVENT.Clear();
  AchievementEvent::MAIN_ACHIEVEMENT_TASK_FINISH_EVENT.Clear();
  AchievementEvent::MAIN_ACHIEVEMENT_FINISH_EVENT.Clear();
  AchievementEvent::RECEIVE_MAIN_ACHIEVEMENT_TASK_REWARD_EVENT.Clear();
  AchievementEvent::RECEIVE_MAIN_ACHIEVEMENT_REWARD_EVENT.Clear();
  AchievementEvent::RECEIVE_BRANCH_ACHIEVEMENT_REWARD_EVENT.Clear();
  AchievementEvent::REFRESH_TASK_WINDOW_EVENT.Clear();
});

}  // namespace

}  // namespace lk
