/*
 * Opens the drink window on a tap unless drinks are hidden, and for the tutorial moves the machine
 * to another sorting layer and sees that there is a drink to work with.
 */
#include "screens/dining/drinks/drink_machine.h"

#include "engine/render/image.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/ui/window_mgr.h"
#include "rules/records/config/game_config.h"
#include "rules/services/drink_svr.h"

namespace lk {

LK_REGISTER_COMPONENT(DrinkMachine);

namespace {
constexpr const char* LIT_LAYER = "UIEffect";
constexpr const char* ROOM_LAYER = "Room";
}  // namespace

void DrinkMachine::Awake() {
  instance = this;
  spriteRenderer = GetNode().GetComponent<Image>();
}

void DrinkMachine::OnDestroy() {
  // The pointer is cleared only while it still names this machine, so one that woke later stays
  // registered.
  if (instance == this) {
    instance = nullptr;
  }
}

void DrinkMachine::OnPointerClick(PointerEvent&) { Open(GameConfig::HIDE_DRINK); }

void DrinkMachine::Open(bool hideDrink) {
  if (!hideDrink && WindowMgr::INSTANCE != nullptr) {
    WindowMgr::INSTANCE->ShowByName("DrinkMachineWindow");
  }
}

void DrinkMachine::TeachState(bool state) {
  GetNode().SetSortingLayer(state ? LIT_LAYER : ROOM_LAYER);
  // Only an empty stock is filled: 0 becomes 50, while 3 stays 3. Switching the state off takes
  // nothing back.
  if (state && DrinkSvr::INSTANCE != nullptr && DrinkSvr::INSTANCE->GetInventoryCnt(TUTORIAL_DRINK) <= 0) {
    DrinkSvr::INSTANCE->IncreaseInventory(TUTORIAL_DRINK, TUTORIAL_STOCK);
  }
}

}  // namespace lk
