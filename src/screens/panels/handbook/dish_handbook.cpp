/*
 * Builds the handbook's dish list and keeps its rows for reuse. ShowHandbookList gathers the
 * dishes in display order, has CheckItem create the missing rows, then fills and shows one row per
 * dish. A row remembers the dish it was given, and its tap passes that dish to the open cookbook,
 * which shows the detail.
 */
#include "screens/panels/handbook/dish_handbook.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/widgets/button.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/services/dish_svr.h"
#include "screens/panels/handbook/cookbook.h"
#include "screens/panels/handbook/handbook_look.h"

namespace lk {

LK_REGISTER_COMPONENT(DishHandbookItem);
LK_REGISTER_COMPONENT(DishHandbook);

// -- A row --

void DishHandbookItem::Bind(Binder& bind) {
  bind("dishImage", dishImage);
  bind("dishNameText", dishNameText);
  bind("dishLvText", dishLvText);
}

void DishHandbookItem::Awake() {
  if (auto* button = GetNode().GetComponent<Button>()) {
    button->onClick.Add(this, &DishHandbookItem::OnTap);
  }
}

void DishHandbookItem::UpdateView(const DishConfig& dish) {
  // Only the address is kept, so the config must outlive the row's use of it.
  dishViewConfig = &dish;
  const bool unlocked = DishSvr::INSTANCE != nullptr && DishSvr::INSTANCE->IsDishUnlock(dish.id);
  // Without a DishSvr the row is drawn as locked at level 1.
  const int level = DishSvr::INSTANCE != nullptr ? DishSvr::INSTANCE->GetMaxDishLevel(dish.id) : 1;
  dishNameText->SetKeyWithParam(dish.name);
  // The level text's template holds the marker; it is kept so that the row can be filled again.
  if (levelTemplate.empty()) {
    levelTemplate = dishLvText->Text();
  }
  // With level 3, a template of "Lv.[$1]" would become "Lv.3". Replacing in the shown text instead
  // would find no marker on the second fill.
  dishLvText->SetText(HandbookLook::ReplaceMarker(levelTemplate, "[$1]", std::to_string(level)));
  dishImage->SetSprite(TextureMgr::INSTANCE != nullptr ? TextureMgr::INSTANCE->GetDishMaxLevel(dish) : "");
  dishImage->SetColor(unlocked ? Color::White() : HandbookLook::kLockColor);
}

void DishHandbookItem::OnTap() {
  if (dishViewConfig != nullptr && Cookbook::instance != nullptr) {
    Cookbook::instance->ShowDishDetailWindow(*dishViewConfig);
  }
}

// -- The list --

void DishHandbook::Bind(Binder& bind) {
  bind("unlockPreText", unlockPreText);
  bind("content", content);
  bind.Field("item-template", itemTemplate);
}

void DishHandbook::ShowHandbookList() {
  if (DishConfigMgr::INSTANCE == nullptr) {
    return;
  }
  std::vector<const DishConfig*> list = DishConfigMgr::INSTANCE->GetUnlockDishConfigList();
  // Counted before the locked dishes are appended, since the list then grows to the full total.
  // With 5 unlocked out of 40 the label reads "5/40".
  const std::size_t unlocked = list.size();
  DishConfigMgr::INSTANCE->ForEachDish([&list](const DishConfig& dish) {
    // Dishes are compared by address, so this relies on both manager calls handing out the same
    // config objects. Copies would be listed twice.
    if (std::find(list.begin(), list.end(), &dish) == list.end()) {
      list.push_back(&dish);
    }
  });
  // This must come before the loop, which indexes itemList for each dish without a bounds check.
  CheckItem(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    itemList[i]->UpdateView(*list[i]);
    itemList[i]->GetNode().SetActive(true);
  }
  unlockPreText->SetText(std::to_string(unlocked) + "/" + std::to_string(list.size()));
}

void DishHandbook::CheckItem(std::size_t num) {
  // Rows are only added, never removed, so a later call creates just the shortfall. A new row
  // stays hidden until ShowHandbookList has filled it.
  while (itemList.size() < num) {
    Node& row = Engine::Get().Templates().Instantiate(itemTemplate, *content);
    row.SetActive(false);
    itemList.emplace_back(row.GetComponent<DishHandbookItem>());
  }
}

}  // namespace lk
