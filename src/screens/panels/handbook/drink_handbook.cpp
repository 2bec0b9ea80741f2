/*
 * Lists the drinks and shows the page of a tapped one. FirstInit builds the rows once, unlocked
 * drinks before locked ones and each group by rising level. A tapped row hands its drink to the
 * open cookbook, which fills DrinkDetailWindow and swaps it in for the list; the page's back
 * button asks the cookbook to reverse that. Rows and page keep only a pointer to the config, so it
 * has to outlive them.
 */
#include "screens/panels/handbook/drink_handbook.h"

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
#include "rules/records/config/drink_config_mgr.h"
#include "rules/services/drink_svr.h"
#include "screens/panels/handbook/cookbook.h"
#include "screens/panels/handbook/handbook_look.h"

namespace lk {

LK_REGISTER_COMPONENT(DrinkHandBookItem);
LK_REGISTER_COMPONENT(DrinkHandBookWindow);
LK_REGISTER_COMPONENT(DrinkDetailWindow);

namespace {

constexpr int kAnyLevel = -1;

// Lower levels first; drinks of equal level keep their order.
void SortByLevel(std::vector<const DrinkConfig*>& drinks) {
  // Stability matters for ties: levels 3, 1, 3 become 1, 3, 3 with the two level 3 drinks still in
  // their first order.
  std::stable_sort(drinks.begin(), drinks.end(),
                   [](const DrinkConfig* a, const DrinkConfig* b) { return a->unlockLevel < b->unlockLevel; });
}

}  // namespace

// -- A row --

void DrinkHandBookItem::Bind(Binder& bind) {
  bind("drinkNameText", drinkNameText);
  bind("lockImage", lockImage);
  bind("drinkImage", drinkImage);
  bind("lvOrCntText", lvOrCntText);
}

void DrinkHandBookItem::Awake() {
  if (auto* button = GetNode().GetComponent<Button>()) {
    button->onClick.Add(this, &DrinkHandBookItem::OnTap);
  }
}

void DrinkHandBookItem::UpdateView(const DrinkConfig* drink) {
  drinkViewConfig = drink;
  // The null is stored before returning, so a tap on such a row does nothing, while its old texts
  // and picture remain.
  if (drink == nullptr) {
    return;
  }
  // Without a DrinkConfigMgr the drink counts as locked.
  const bool within = DrinkConfigMgr::INSTANCE != nullptr && DrinkConfigMgr::INSTANCE->CheckIsUnlock(drink->id);
  drinkNameText->SetKeyWithParam(drink->name);
  drinkImage->SetSprite(TextureMgr::INSTANCE != nullptr ? TextureMgr::INSTANCE->GetDrinkPic(*drink) : "");
  drinkImage->SetColor(within ? Color::White() : HandbookLook::kLockColor);
  // One label serves two purposes: an unlocked drink shows its stock, a locked one its unlock
  // level. Text and colour are set together in both branches so that refilling a row leaves
  // nothing from the other state.
  if (within) {
    const int stock = DrinkSvr::INSTANCE != nullptr ? DrinkSvr::INSTANCE->GetInventoryCnt(drink->id) : 0;
    lvOrCntText->SetText(std::to_string(stock));
    lvOrCntText->SetColor(cntColor);
  } else {
    lvOrCntText->SetText(" Lv." + std::to_string(drink->unlockLevel));
    lvOrCntText->SetColor(lvColor);
  }
  lockImage->SetActive(!within);
}

void DrinkHandBookItem::OnTap() {
  if (drinkViewConfig != nullptr && Cookbook::instance != nullptr) {
    Cookbook::instance->ShowDrinkDetailWindow(*drinkViewConfig);
  }
}

// -- The list --

void DrinkHandBookWindow::Bind(Binder& bind) {
  bind("unlockPreText", unlockPreText);
  bind("content", content);
  bind.Field("item-template", drinkHandBookItem);
}

void DrinkHandBookWindow::FirstInit() {
  // The flag is set only after this test, so a call made while the manager is absent can be
  // repeated later. Once the rows exist, further calls return here and do not refill them.
  if (hadInit || DrinkConfigMgr::INSTANCE == nullptr) {
    return;
  }
  hadInit = true;
  std::vector<const DrinkConfig*> within = DrinkConfigMgr::INSTANCE->GetUnlockDrinkConfigList(kAnyLevel);
  // Taken before the locked drinks are joined on, because the label needs the unlocked count
  // alone: 4 unlocked and 6 locked give "4/10".
  const std::size_t counted = within.size();
  SortByLevel(within);
  std::vector<const DrinkConfig*> beyond;
  std::size_t all = 0;
  DrinkConfigMgr::INSTANCE->IterateDrinkConfigList([&](const DrinkConfig& drink) {
    ++all;
    // The match is by address, so both manager calls must hand out the same config objects for a
    // drink to be kept out of the second group.
    if (std::find(within.begin(), within.end(), &drink) == within.end()) {
      beyond.push_back(&drink);
    }
  });
  // The groups are sorted apart and then joined. Sorting the joined list would let a locked drink
  // of low level move ahead of an unlocked one.
  SortByLevel(beyond);
  within.insert(within.end(), beyond.begin(), beyond.end());
  for (const DrinkConfig* drink : within) {
    Node& row = Engine::Get().Templates().Instantiate(drinkHandBookItem, *content);
    auto* item = row.GetComponent<DrinkHandBookItem>();
    item->UpdateView(drink);
    row.SetActive(true);
    items.emplace_back(item);
  }
  unlockPreText->SetText(std::to_string(counted) + "/" + std::to_string(all));
}

// -- A drink's page --

void DrinkDetailWindow::Bind(Binder& bind) {
  bind("backBtn", backBtn);
  bind("drinkImage", drinkImage);
  bind("drinkNameText", drinkNameText);
  bind("drinkDescriptionText", drinkDescriptionText);
  bind("unlockText", unlockText);
}

void DrinkDetailWindow::Awake() {
  // The handler captures nothing and looks the cookbook up at the moment of the tap, so it holds
  // no pointer that could go stale.
  backBtn->onClick.Add(this, [] {
    if (Cookbook::instance != nullptr) {
      Cookbook::instance->CloseDrinkDetailWindow();
    }
  });
}

// Only the contents are set here; the cookbook activates the node after this call, so the page
// appears already filled.
void DrinkDetailWindow::UpdateData(const DrinkConfig* drink) {
  drinkViewConfig = drink;
  if (drink == nullptr) {
    return;
  }
  drinkImage->SetSprite(TextureMgr::INSTANCE != nullptr ? TextureMgr::INSTANCE->GetDrinkPic(*drink) : "");
  drinkNameText->SetKeyWithParam(drink->name);
  // The level goes in as finished text, so a drink of level 7 passes "Lv.7" into the localized
  // sentence.
  unlockText->SetKeyWithNonLocalizationParam("drink_unlock_level", {"Lv." + std::to_string(drink->unlockLevel)});
  drinkDescriptionText->SetKeyWithParam(drink->description);
}

}  // namespace lk
