/*
 * Shows the sale price and passes the player's answer to one of two callbacks. UpdateData stores
 * the callbacks and writes the price, then OnYes or OnNo runs the matching one and closes the
 * window. The window's close button also goes through OnNo, so it counts as a refusal.
 */
#include "screens/board/sell_dish_confirm_window.h"

#include <string>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/widgets/button.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "rules/records/model/tile_data.h"

namespace lk {

LK_REGISTER_COMPONENT(SellDishConfirmWindow);
LK_REGISTER_WINDOW(SellDishConfirmWindow, "Prefab/Window/SellDishConfirmWindow/SellDishConfirmWindow");

void SellDishConfirmWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("descText", descText);
  bind("yesBtn", yesBtn);
  bind("noBtn", noBtn);
}

void SellDishConfirmWindow::AddEvent() {
  yesBtn->onClick.Add(this, &SellDishConfirmWindow::OnYes);
  noBtn->onClick.Add(this, &SellDishConfirmWindow::OnNo);
}

void SellDishConfirmWindow::UpdateData(std::shared_ptr<TileData> tile, std::shared_ptr<DishData> dish, Action onConfirm,
                                       Action onCancel) {
  tileData = std::move(tile);
  dishData = std::move(dish);
  confirmAction = std::move(onConfirm);
  cancelAction = std::move(onCancel);
  // The price is worked out once, here, and a null tile shows 0.
  descText->SetKeyWithNonLocalizationParam("sell_dish_desc", {std::to_string(tileData ? tileData->CalSellCoin() : 0)});
}

void SellDishConfirmWindow::OnYes() {
  if (answered || !Interactable()) {
    return;
  }
  // Set before the callback runs, so a press arriving during it is already refused.
  answered = true;
  if (confirmAction) {
    confirmAction();
  }
  Close();
}

void SellDishConfirmWindow::OnNo() {
  if (answered || !Interactable()) {
    return;
  }
  answered = true;
  // The opener may leave this callback out, as it defaults to null.
  if (cancelAction) {
    cancelAction();
  }
  Close();
}

}  // namespace lk
