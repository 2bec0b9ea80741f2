/*
 * Switches the handbook between its three lists and their detail panels. A tab choice arrives in
 * OnTabSelected, which recolours the labels, hides all six panels, then fills and shows one list.
 * A tapped row reaches the window through the static instance and calls a Show...DetailWindow
 * method, which swaps the list for the detail; the matching Close method swaps them back. The
 * instance is set in Awake and cleared in OnDestroy, so callers test it for null.
 */
#include "screens/panels/handbook/cookbook.h"

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "foundation/util/log.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "rules/online/sdk/sdk_mgr.h"
#include "screens/panels/handbook/dish_detail_window.h"
#include "screens/panels/handbook/dish_handbook.h"
#include "screens/panels/handbook/drink_handbook.h"
#include "screens/panels/handbook/guest_detail_window.h"
#include "screens/panels/handbook/guest_handbook.h"

namespace lk {

LK_REGISTER_COMPONENT(Cookbook);
LK_REGISTER_WINDOW(Cookbook, "Prefab/Window/Handbook/CookbookWindow");

void Cookbook::Bind(Binder& bind) {
  TabbedWindow::Bind(bind);
  bind("drinkHandbookBtn", drinkHandbookBtn);
  bind("dishHandbook", dishHandbook);
  bind("dishDetailWindow", dishDetailWindow);
  bind("guestHandbookWindow", guestHandbookWindow);
  bind("guestDetailWindow", guestDetailWindow);
  bind("drinkHandBookWindow", drinkHandBookWindow);
  bind("drinkDetailWindow", drinkDetailWindow);
  bind.Field("select-color", selectColor);
  bind.Field("unselect-color", unselectColor);
}

void Cookbook::Awake() {
  instance = this;
  drinkHandbookBtn->SetActive(false);
  TabbedWindow::Awake();
}

void Cookbook::OnDestroy() {
  // Only the registered cookbook clears the pointer. If a newer one has already put itself there,
  // destroying the older one must not wipe it.
  if (instance == this) {
    instance = nullptr;
  }
  TabbedWindow::OnDestroy();
}

void Cookbook::OnTabSelected(std::size_t index) {
  for (std::size_t i = 0; i < tabs->ChildCount(); ++i) {
    if (auto* label = tabs->Child(i).GetComponentInChildren<LocalizationText>(true)) {
      label->SetColor(i == index ? selectColor : unselectColor);
    }
  }
  // Hiding everything first also drops a detail panel left open on another tab. An index outside
  // the three cases therefore leaves no panel showing.
  CloseAllTagWindow();
  switch (index) {
    case DISH_TAB:
      // The dish list is refilled at each selection, whereas the drink list's FirstInit builds its
      // rows only once.
      dishHandbook->ShowHandbookList();
      dishHandbook->GetNode().SetActive(true);
      break;
    case GUEST_TAB:
      guestHandbookWindow->ShowItemList();
      guestHandbookWindow->GetNode().SetActive(true);
      break;
    case DRINK_TAB:
      drinkHandBookWindow->FirstInit();
      drinkHandBookWindow->GetNode().SetActive(true);
      break;
    default: break;
  }
}

void Cookbook::CloseAllTagWindow() {
  // Each handle is dereferenced without a test, so all six panels must be bound before a tab is
  // selected.
  for (Node* panel : {&guestHandbookWindow->GetNode(), &guestDetailWindow->GetNode(), &dishHandbook->GetNode(),
                      &dishDetailWindow->GetNode(), &drinkHandBookWindow->GetNode(), &drinkDetailWindow->GetNode()}) {
    panel->SetActive(false);
  }
}

void Cookbook::ShowDishDetailWindow(const DishConfig& dish) {
  dishHandbook->GetNode().SetActive(false);
  // No SetActive call is needed for the detail: UpdateView activates its own node once it has a
  // dish. The guest and drink methods activate theirs here.
  dishDetailWindow->UpdateView(&dish);
}

void Cookbook::CloseDishDetailWindow() {
  dishHandbook->GetNode().SetActive(true);
  dishDetailWindow->GetNode().SetActive(false);
}

void Cookbook::ShowGuestDetailWindow(const std::string& position, const GuestConfig& guest) {
  guestDetailWindow->UpdateView(position, &guest);
  guestHandbookWindow->GetNode().SetActive(false);
  guestDetailWindow->GetNode().SetActive(true);
}

void Cookbook::CloseGuestDetailWindow() {
  guestHandbookWindow->GetNode().SetActive(true);
  guestDetailWindow->GetNode().SetActive(false);
}

void Cookbook::ShowDrinkDetailWindow(const DrinkConfig& drink) {
  drinkDetailWindow->UpdateData(&drink);
  drinkHandBookWindow->GetNode().SetActive(false);
  drinkDetailWindow->GetNode().SetActive(true);
}

void Cookbook::CloseDrinkDetailWindow() {
  drinkDetailWindow->GetNode().SetActive(false);
  drinkHandBookWindow->GetNode().SetActive(true);
}

void Cookbook::Close() {
  // While the window is not interactable a call ends here, so it neither closes again nor requests
  // another advertisement.
  if (!Interactable()) {
    return;
  }
  Log::Info("Cookbook Window.close");
  TabbedWindow::Close();
  if (SdkMgr::INSTANCE != nullptr) {
    SdkMgr::INSTANCE->ShowFullScreenAdOrRewardAd(FULL_SCREEN_AD, FULL_SCREEN_FALLBACK_AD, nullptr);
  }
}

}  // namespace lk
