/*
 * Opens two detail windows by name and fills them through their interfaces, and starts the harvest
 * feedback. Each method returns without doing anything when the manager it needs is absent, so a
 * caller need not check for it first.
 */
#include "screens/board/board_detail_windows.h"

#include "presentation/media/effect_mgr.h"
#include "presentation/ui/tile_windows.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/records/model/dish_inventory_data.h"

namespace lk {

void BoardDetailWindows::ShowDishHandbook(const DishConfig& config) {
  // The name is looked up before the manager is asked, so a window that is not registered is never
  // requested.
  if (WindowMgr::INSTANCE == nullptr || WindowRegistry::Find("DishHandbookDetailWindow") == nullptr) {
    return;
  }
  if (auto* window =
          dynamic_cast<IDishHandbookDetailWindow*>(WindowMgr::INSTANCE->ShowByName("DishHandbookDetailWindow"))) {
    window->UpdateView(config, true);
  }
}

void BoardDetailWindows::ShowMaterial(const MaterialConfig& config) {
  if (WindowMgr::INSTANCE == nullptr || WindowRegistry::Find("MaterialDetailsWindow") == nullptr) {
    return;
  }
  if (auto* window = dynamic_cast<IMaterialDetailsWindow*>(WindowMgr::INSTANCE->ShowByName("MaterialDetailsWindow"))) {
    window->UpdateView(config, true);
  }
}

void BoardDetailWindows::PlayHarvest(int dishId, int portions, glm::vec2 from) {
  if (EffectMgr::INSTANCE == nullptr || portions <= 0) {
    return;
  }
  DishInventoryData harvested(dishId);
  harvested.num = portions;
  EffectMgr::INSTANCE->PlayHarvestViewRemoveFx(harvested);
  EffectMgr::INSTANCE->PlayDishFlyFx(dishId, from, 1);
}

}  // namespace lk
