// The home scene's screens that do not register their own set-up yet, each built from its template under the
// scene root and initialised at its place in the fixed order.

#include "engine/core/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "screens/board/bottom_mgr.h"
#include "screens/board/button_entry_switch.h"
#include "screens/board/harvest_button.h"
#include "screens/board/merge_tile_mgr.h"
#include "screens/home_setup.h"
#include "screens/shop/top_user_bar.h"

namespace lk {
namespace {

Node& Build(const char* path, Node& root) { return Engine::Get().Templates().Instantiate(path, root); }

LK_HOME_SETUP(HomeSetup::TOP_BAR, "top bar",
              [](Node& root) { Build("Prefab/Home/TopUserBar/TopUserBar", root).GetComponent<TopUserBar>()->Init(); });

// The entry bar, the board, the bottom bar and the harvest button share one template, built with the first.
LK_HOME_SETUP(HomeSetup::ENTRY_BAR, "entry bar", [](Node& root) {
  Build("Prefab/Home/Board/HomeBoard", root).GetComponentInChildren<ButtonEntrySwitch>()->Init();
});
LK_HOME_SETUP(HomeSetup::BOARD, "merge board", [](Node&) { MergeTileMgr::INSTANCE->Init(); });
LK_HOME_SETUP(HomeSetup::BOTTOM_BAR, "bottom bar", [](Node&) { BottomMgr::INSTANCE->Init(); });
LK_HOME_SETUP(HomeSetup::HARVEST, "harvest button", [](Node&) { HarvestButton::INSTANCE->Init(); });

}  // namespace
}  // namespace lk
