/*
 * Defines the events that the game clock shares with its listeners, and gives StaticState one
 * callback that clears them all.
 */
#include "foundation/events/refresh_event_holder.h"

#include "engine/core/static_state.h"

namespace lk {

RefreshEvent RefreshEventHolder::ON_MAIN_REFRESH_DATA;
RefreshEvent RefreshEventHolder::ON_MAIN_REFRESH_UI;
RefreshEvent RefreshEventHolder::ON_COUNT_DOWN_REFRESH_DATA;
RefreshEvent RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI;
Event<> RefreshEventHolder::ON_GAME_PAUSE;
Event<> RefreshEventHolder::ON_GAME_RESUME;
Event<> RefreshEventHolder::ON_REACH_SVR_SAVE_TARGET_SPACE_FRAME;

namespace {

// An event added above needs its own line here, or its listeners would outlast the others. This
// stands after the definitions because statics in one source file are initialised in order.
const bool REGISTERED = StaticState::Register([] {
  RefreshEventHolder::ON_MAIN_REFRESH_DATA.Clear();
  RefreshEventHolder::ON_MAIN_REFRESH_UI.Clear();
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_DATA.Clear();
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.Clear();
  RefreshEventHolder::ON_GAME_PAUSE.Clear();
  RefreshEventHolder::ON_GAME_RESUME.Clear();
  RefreshEventHolder::ON_REACH_SVR_SAVE_TARGET_SPACE_FRAME.Clear();
});

}  // namespace

}  // namespace lk
