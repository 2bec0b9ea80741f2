/*
 * Turns three game events into windows. Start subscribes the handlers; each one picks a window
 * type name, has Open show it and cast it to the interface that takes the event's data, and then
 * passes the data on. A null from Open means there is nothing to fill, and the handler ends
 * quietly because Open has dealt with the logging.
 */
#include "presentation/ui/event_window_mgr.h"

#include <exception>

#include "engine/scene/component_registry.h"
#include "foundation/util/log.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/events/dish_data_event_holder.h"
#include "rules/events/person_event.h"
#include "rules/events/user_event_holder.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/config/user_level_config_mgr.h"
#include "rules/records/model/dish_data.h"

namespace lk {

LK_REGISTER_COMPONENT(EventWindowMgr);

namespace {

// Shows the window first and returns it as I, so the caller's UpdateData runs on a window that is
// already shown. The cast goes from Component sideways to an interface, which needs dynamic_cast.
template <class I>
I* Open(const char* typeName) {
  if (WindowMgr::INSTANCE == nullptr) {
    Log::Error("no window manager to open {0}", typeName);
    return nullptr;
  }
  // A screen that is not in the game has no window to show; that is no fault of the event.
  if (WindowRegistry::Find(typeName) == nullptr) {
    Log::Warning("no window {0} to open", typeName);
    return nullptr;
  }
  Component* window = WindowMgr::INSTANCE->ShowByName(typeName);
  if (window == nullptr) {
    return nullptr;
  }
  I* typed = dynamic_cast<I*>(window);
  if (typed == nullptr) {
    Log::Error("window {0} cannot take the event's data", typeName);
  }
  return typed;
}

}  // namespace

EventWindowMgr::EventWindowMgr() = default;
EventWindowMgr::~EventWindowMgr() { StopListening(); }

void EventWindowMgr::Start() {
  UserEventHolder::ON_LEVEL_CHANGE.Add(this, &EventWindowMgr::OnLevelChange);
  DishDataEventHolder::ON_DISH_NEW_HIGHEST_LEVEL.Add(this, &EventWindowMgr::OnDishNewHighestLevel);
  PersonEvent::ON_GUEST_UNLOCK.Add(this, &EventWindowMgr::OnGuestUnlock);
  listening = true;
}

void EventWindowMgr::OnDestroy() { StopListening(); }

// Runs from both OnDestroy and the destructor; the flag turns the second call, or one before
// Start, into a no-op.
void EventWindowMgr::StopListening() {
  if (!listening) {
    return;
  }
  listening = false;
  UserEventHolder::ON_LEVEL_CHANGE.RemoveOwner(this);
  DishDataEventHolder::ON_DISH_NEW_HIGHEST_LEVEL.RemoveOwner(this);
  PersonEvent::ON_GUEST_UNLOCK.RemoveOwner(this);
}

void EventWindowMgr::OnLevelChange(int curLevel) {
  int rewardCoin = 0;
  int rewardDiamond = 0;
  // Missing rewards do not hold back the window: it still opens, with 0 for whatever could not be
  // read. If only the diamond lookup throws, the coins already read are kept.
  if (UserLevelConfigMgr::INSTANCE == nullptr) {
    Log::Error("no level table for the rewards of level {0}", curLevel);
  } else {
    try {
      rewardCoin = UserLevelConfigMgr::INSTANCE->GetThisLevelRewardCoin(curLevel);
      rewardDiamond = UserLevelConfigMgr::INSTANCE->GetThisLevelRewardDiamond(curLevel);
    } catch (const std::exception& error) {
      Log::Error("no rewards for level {0}: {1}", curLevel, error.what());
    }
  }
  if (auto* window = Open<ILevelUpWindow>("UserLevelUpWindow")) {
    window->UpdateData(rewardCoin, rewardDiamond, curLevel);
  }
}

void EventWindowMgr::OnDishNewHighestLevel(const std::shared_ptr<DishData>& dishData) {
  if (!dishData || dishData->config == nullptr) {
    Log::Error("a new highest level without a dish");
    return;
  }
  // A special dish at level 1 gets its window, a normal one at level 4 gets none and at level 5
  // does.
  const char* typeName = nullptr;
  if (dishData->config->type == DishTypeEnum::SPECIAL) {
    typeName = "SpecialDishLevelUpWindow";
  } else if (dishData->level >= kNormalDishWindowLevel) {
    typeName = "NormalDishLevelUpWindow";
  }
  if (typeName == nullptr) {
    return;
  }
  if (auto* window = Open<IDishLevelUpWindow>(typeName)) {
    window->UpdateData(dishData);
  }
}

void EventWindowMgr::OnGuestUnlock(const std::vector<int>& guestList) {
  if (auto* window = Open<IGuestUnlockWindow>("UnlockNewGuestWindow")) {
    window->UpdateData(guestList);
  }
}

}  // namespace lk
