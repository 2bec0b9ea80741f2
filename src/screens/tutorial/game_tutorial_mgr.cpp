/*
 * Builds the tutorial part of the home scene and routes level changes to tutorial scripts. The
 * home setup hook instantiates the overlay prefab, adds the manager node, subscribes the manager
 * to level changes and fills in the dining room's ports. After that, control arrives through
 * static events and function hooks. These look up GameTutorial::instance when they are called, so
 * a call made while there is no overlay starts and shows nothing. For levels 5, 7, 10 and 15 the
 * level change only subscribes a handler, and the closing of the level-up window then runs it.
 */
#include "screens/tutorial/game_tutorial_mgr.h"

#include "engine/core/engine.h"
#include "engine/core/scheduler.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "foundation/util/log.h"
#include "presentation/events/window_event_holder.h"
#include "rules/events/user_event_holder.h"
#include "screens/board/bottom_mgr.h"
#include "screens/dining/dining_ports.h"
#include "screens/home_setup.h"
#include "screens/tutorial/game_tutorial.h"
#include "screens/tutorial/tutorial_beginner.h"
#include "screens/tutorial/tutorial_level10.h"
#include "screens/tutorial/tutorial_level15.h"
#include "screens/tutorial/tutorial_level3.h"
#include "screens/tutorial/tutorial_level4.h"
#include "screens/tutorial/tutorial_level5.h"
#include "screens/tutorial/tutorial_level7.h"

namespace lk {

LK_REGISTER_COMPONENT(GameTutorialMgr);

namespace {

constexpr const char* OVERLAY = "Prefab/Tutorial/GameTutorial";

// The dining room asks the overlay whether a hard tutorial runs, and the waiter's hint for a beginner points
// at the build button of the dish an order lacks: the normal list scrolls to it, and once it has drawn itself
// there the bottom bubble stands over that button (any later scroll takes it down again).
void ConnectDiningRoom() {
  DiningPorts::isInHardTutorial = [] {
    return GameTutorial::instance != nullptr && GameTutorial::instance->isInHardTutorial;
  };
  DiningPorts::showDishBuildHint = [](int dishId) {
    BottomNormalDishScrollList* list = BottomNormalDishScrollList::INSTANCE;
    GameTutorial* overlay = GameTutorial::instance;
    // The list has to be active in the scene and not merely exist, since the bubble is placed by
    // the world position of one of its rows.
    if (list == nullptr || overlay == nullptr || !list->GetNode().ActiveInHierarchy()) {
      return;
    }
    const int index = list->FindIndexByDishId(dishId);
    // A negative index means the list has no row for this dish, so it is left where it is and no
    // bubble appears.
    if (index < 0) {
      return;
    }
    list->ScrollTo(index);
    // The row's position is read only after the scroll has had a frame to take effect. The lambda
    // keeps just the index and fetches list, row and overlay again, because any of them may have
    // gone or been hidden in the meantime.
    Engine::Get().GetScheduler().Delay(*overlay, 0.0, [index] {
      BottomNormalDishScrollList* shown = BottomNormalDishScrollList::INSTANCE;
      auto* render = shown != nullptr ? shown->GetRender(static_cast<std::size_t>(index)) : nullptr;
      if (render == nullptr || !render->GetNode().ActiveInHierarchy() || GameTutorial::instance == nullptr) {
        return;
      }
      GameTutorial::instance->SoftBottomTipsState(true, glm::vec2(render->GetNode().WorldPosition()));
    });
  };
  DiningPorts::hideDishBuildHint = [] {
    if (GameTutorial::instance != nullptr) {
      GameTutorial::instance->SoftBottomTipsState(false, {0.0f, 0.0f});
    }
  };
}

// Starts the script T on the current overlay, or does nothing when there is none. The request is
// not kept for later, so a start that finds no overlay is simply dropped.
template <class T>
void StartScript() {
  if (GameTutorial::instance != nullptr) {
    GameTutorial::instance->StartTutorial<T>();
  }
}

LK_HOME_SETUP(HomeSetup::TUTORIAL, "tutorial manager", [](Node& sceneRoot) {
  Engine::Get().Templates().Instantiate(OVERLAY, sceneRoot);
  sceneRoot.AddChild("GameTutorialMgr").AddComponent<GameTutorialMgr>().Init();
  // This runs at each home setup and overwrites the ports. That does no harm, as the port
  // functions capture no scene object and find the current list and overlay at each call.
  ConnectDiningRoom();
  // The hook asks whichever manager the current home scene has, so it is set once and may be replaced (a test
  // counts the calls in its place).
  if (!HomeSetup::showTutorialBeginner) {
    HomeSetup::showTutorialBeginner = [] {
      if (GameTutorialMgr::INSTANCE != nullptr) {
        GameTutorialMgr::INSTANCE->ShowTutorialBeginner();
      }
    };
  }
});

}  // namespace

void GameTutorialMgr::Init() { AddEvent(); }

void GameTutorialMgr::AddEvent() { UserEventHolder::ON_LEVEL_CHANGE.Add(this, &GameTutorialMgr::OnLevelChange); }

void GameTutorialMgr::OnDestroy() {
  UserEventHolder::ON_LEVEL_CHANGE.RemoveOwner(this);
  // A wait for the level-up window may still be pending when the manager goes, so this event is
  // cleared as well; otherwise it would keep a handler bound to a destroyed object.
  WindowEventHolder::USER_LEVEL_UP_WINDOW_CLOSE.RemoveOwner(this);
}

void GameTutorialMgr::ShowTutorialBeginner() { StartScript<TutorialBeginner>(); }

void GameTutorialMgr::OnLevelChange(int curLevel) {
  // Only an exact level matches: a call with 6 falls to the default and does not make up for a 5
  // that was never reported.
  switch (curLevel) {
    case 3: StartScript<TutorialLevel3>(); break;
    case 5:
      WindowEventHolder::USER_LEVEL_UP_WINDOW_CLOSE.Add(this, &GameTutorialMgr::OnLevel5CloseLevelUpWindow);
      break;
    case 7:
      WindowEventHolder::USER_LEVEL_UP_WINDOW_CLOSE.Add(this, &GameTutorialMgr::OnLevel7CloseLevelUpWindow);
      break;
    case 10:
      WindowEventHolder::USER_LEVEL_UP_WINDOW_CLOSE.Add(this, &GameTutorialMgr::OnLevel10CloseLevelUpWindow);
      break;
    case 15:
      WindowEventHolder::USER_LEVEL_UP_WINDOW_CLOSE.Add(this, &GameTutorialMgr::OnLevel15CloseLevelUpWindow);
      break;
    default: break;
  }
}

void GameTutorialMgr::OnLevel4CloseLevelUpWindow() {
  WindowEventHolder::USER_LEVEL_UP_WINDOW_CLOSE.Remove(this, &GameTutorialMgr::OnLevel4CloseLevelUpWindow);
  Engine::Get().GetScheduler().Delay(*this, LEVEL4_DELAY, [] { StartScript<TutorialLevel4>(); });
}

void GameTutorialMgr::OnLevel5CloseLevelUpWindow() {
  // The handler takes itself off first, which makes it run once per subscription. The same event
  // fires for later level-ups too, so a handler left in place would start the level 5 script again
  // when the window for level 6 closes. The handlers for 7, 10 and 15 follow the same pattern.
  WindowEventHolder::USER_LEVEL_UP_WINDOW_CLOSE.Remove(this, &GameTutorialMgr::OnLevel5CloseLevelUpWindow);
  StartScript<TutorialLevel5>();
}

void GameTutorialMgr::OnLevel7CloseLevelUpWindow() {
  WindowEventHolder::USER_LEVEL_UP_WINDOW_CLOSE.Remove(this, &GameTutorialMgr::OnLevel7CloseLevelUpWindow);
  StartScript<TutorialLevel7>();
}

void GameTutorialMgr::OnLevel10CloseLevelUpWindow() {
  WindowEventHolder::USER_LEVEL_UP_WINDOW_CLOSE.Remove(this, &GameTutorialMgr::OnLevel10CloseLevelUpWindow);
  StartScript<TutorialLevel10>();
}

void GameTutorialMgr::OnLevel15CloseLevelUpWindow() {
  WindowEventHolder::USER_LEVEL_UP_WINDOW_CLOSE.Remove(this, &GameTutorialMgr::OnLevel15CloseLevelUpWindow);
  StartScript<TutorialLevel15>();
}

}  // namespace lk
