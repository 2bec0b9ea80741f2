// The board's parts of the home scene: the lower half is built once from its template, and each part starts in
// its own step of the home set-up, in the fixed order the scene expects.
#include "engine/core/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "screens/board/bottom_mgr.h"
#include "screens/board/button_entry_switch.h"
#include "screens/board/conveyor_tile_mgr.h"
#include "screens/board/harvest_button.h"
#include "screens/board/merge_tile_mgr.h"
#include "screens/home_setup.h"

namespace lk {
namespace {

constexpr const char* HOME_BOARD = "Prefab/Home/Board/HomeBoard";

LK_HOME_SETUP(HomeSetup::ENTRY_BAR, "entry bar", [](Node& sceneRoot) {
  Engine::Get().Templates().Instantiate(HOME_BOARD, sceneRoot);
  if (ButtonEntrySwitch::INSTANCE != nullptr) {
    ButtonEntrySwitch::INSTANCE->Init();
  }
});

LK_HOME_SETUP(HomeSetup::CONVEYOR, "conveyor belt", [](Node&) {
  if (ConveyorTileMgr::INSTANCE != nullptr) {
    ConveyorTileMgr::INSTANCE->Init();
  }
});

LK_HOME_SETUP(HomeSetup::BOARD, "board", [](Node&) {
  if (MergeTileMgr::INSTANCE != nullptr) {
    MergeTileMgr::INSTANCE->Init();
  }
});

LK_HOME_SETUP(HomeSetup::BOTTOM_BAR, "bottom bar", [](Node&) {
  if (BottomMgr::INSTANCE != nullptr) {
    BottomMgr::INSTANCE->Init();
  }
});

LK_HOME_SETUP(HomeSetup::HARVEST, "harvest button", [](Node&) {
  if (HarvestButton::INSTANCE != nullptr) {
    HarvestButton::INSTANCE->Init();
  }
});

}  // namespace
}  // namespace lk
