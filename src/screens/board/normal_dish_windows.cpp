/*
 * Fills and drives the two detail windows of a normal dish, one while it is built and one while it
 * produces. In both, InitView writes what is set once from the dish's config and level, while
 * CountDownRefresh redraws what changes with time. The buttons lead to a paid fill-up or the sale
 * confirmation. Paying for a build advances the tile's data by the time left, so a paid finish and
 * a natural one pass through the same CountDownRefresh, which swaps the windows.
 */
#include "screens/board/normal_dish_windows.h"

#include <algorithm>
#include <string>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/util/date_util.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/online/sdk/analysis_event.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/model/dish_data.h"
#include "rules/records/model/tile_data.h"
#include "screens/board/board_sprites.h"

namespace lk {

LK_REGISTER_COMPONENT(NormalDishBuildingWindow);
LK_REGISTER_WINDOW(NormalDishBuildingWindow, "Prefab/Window/NormalDishWindow/NormalDishBuildingWindow");
LK_REGISTER_COMPONENT(NormalDishProducingWindow);
LK_REGISTER_WINDOW(NormalDishProducingWindow, "Prefab/Window/NormalDishWindow/NormalDishProducingWindow");

namespace {

// Rounds down to whole seconds and treats negative times as zero: 2999 ms counts as 2 seconds, -5
// ms as 0.
std::string Seconds(int ms) { return DateUtil::ConvertSecond(ms > 0 ? ms / 1000 : 0); }

}  // namespace

// -- Building --

void NormalDishBuildingWindow::Bind(Binder& bind) {
  DishDetailWindowBase::Bind(bind);
  bind("dishImage", dishImage);
  bind("timeText", timeText);
  bind("fullUpNumText", fullUpNumText);
  bind("fillUpBtn", fillUpBtn);
  bind("deleteBtn", deleteBtn);
}

void NormalDishBuildingWindow::AddEvent() {
  DishDetailWindowBase::AddEvent();
  fillUpBtn->onClick.Add(this, &NormalDishBuildingWindow::OnFillUp);
  deleteBtn->onClick.Add(this, [this] { OpenSellConfirm(); });
}

void NormalDishBuildingWindow::InitView() {
  const DishConfig& config = dishData->Config();
  SetTitle(config.name);
  dishImage->SetSprite(BoardSprites::Dish(config, dishData->level));
  // The label shows the same constant that OnFillUp charges, so the price seen is the price paid.
  fullUpNumText->SetKeyWithNonLocalizationParam("dish_detail_btn_fill", {std::to_string(FILL_UP_DIAMOND)});
}

void NormalDishBuildingWindow::CountDownRefresh() {
  if (dishData->remainBuildMs <= 0 || tileData->state != TileStateEnum::NORMAL_DISH_BUILDING) {
    // Set before closing, so further refreshes or a call made during the close can't close the
    // window or open its successor twice.
    if (!reopened) {
      reopened = true;
      CloseWindow();
      // The successor opens only if the tile still holds this very dish. If it was sold, moved or
      // replaced meanwhile, the window just closes.
      if (WindowMgr::INSTANCE != nullptr && tileData->dishData == dishData && TileStateUtil::IsDish(tileData->state)) {
        WindowMgr::INSTANCE->ShowTileWindow(tileData, nullptr);
      }
    }
    return;
  }
  timeText->SetText(Seconds(dishData->remainBuildMs));
}

void NormalDishBuildingWindow::OnFillUp() {
  // Leaves without charging when the window no longer holds the dish it was opened for.
  if (!HoldsOpenedDish()) {
    return;
  }
  if (tileData->state != TileStateEnum::NORMAL_DISH_BUILDING || dishData->remainBuildMs <= 0) {
    // Finished already: there is nothing left to pay for.
    CountDownRefresh();
    return;
  }
  // Payment comes after all the checks, so no diamonds are spent on a finished build; if it fails,
  // the dish is left as it was.
  if (!PayDiamonds(FILL_UP_DIAMOND)) {
    return;
  }
  // Lets the whole remaining time pass in one step: with 42000 ms left, the tile is advanced by
  // 42000 ms. The tile is redrawn next, and CountDownRefresh then finds the build over.
  tileData->OnEachRefresh(dishData->remainBuildMs);
  RedrawTile(tileData);
  CountDownRefresh();
}

// -- Producing --

void NormalDishProducingWindow::Bind(Binder& bind) {
  DishDetailWindowBase::Bind(bind);
  bind("dishImage", dishImage);
  bind("dishLvText", dishLvText);
  bind("processPreImage", processPreImage);
  bind("processPreText", processPreText);
  bind("tipsText", tipsText);
  bind("timeText", timeText);
  bind("fullUpNumText", fullUpNumText);
  bind("producing", producing);
  bind("produced", produced);
  bind("fillUpBtn", fillUpBtn);
  bind("deleteBtn", deleteBtn);
}

void NormalDishProducingWindow::AddEvent() {
  DishDetailWindowBase::AddEvent();
  fillUpBtn->onClick.Add(this, &NormalDishProducingWindow::OnFillUp);
  deleteBtn->onClick.Add(this, [this] { OpenSellConfirm(); });
}

// Whole seconds, as the window always showed them; a dish quicker than a second shows tenths, never "0".
std::string NormalDishProducingWindow::ProduceSeconds(int prodMs) {
  constexpr int MS_PER_SECOND = 1000;
  constexpr int MS_PER_TENTH = 100;
  if (prodMs >= MS_PER_SECOND) {
    return std::to_string(prodMs / MS_PER_SECOND);
  }
  // Below 1000 ms the tenths are at most 9, so one digit is enough: 999 gives "0.9" and 250 gives
  // "0.2". The lower bound of 1 turns 40, and also zero, into "0.1".
  return "0." + std::to_string(std::max(1, prodMs / MS_PER_TENTH));
}

void NormalDishProducingWindow::InitView() {
  const DishConfig& config = dishData->Config();
  SetTitle(config.name);
  dishImage->SetSprite(BoardSprites::Dish(config, dishData->level));
  dishLvText->SetText("Lv" + std::to_string(dishData->level));
  tipsText->SetKeyWithParam("dish_detail_tip_produce_cost",
                            {{ProduceSeconds(dishData->CurProdMs()), false}, {config.name, true}});
  fullUpNumText->SetKeyWithNonLocalizationParam("dish_detail_btn_fill", {std::to_string(FILL_UP_DIAMOND)});
}

void NormalDishProducingWindow::CountDownRefresh() {
  // Portions held against capacity, such as "7/20".
  processPreText->SetText(std::to_string(dishData->productNum) + "/" + std::to_string(dishData->CurCapacity()));
  processPreImage->SetFillAmount(dishData->ProduceProgress());
  timeText->SetText(Seconds(dishData->totalRemainProduceMs));
  // Read once so that the labels, the timer and the button all switch together. They also switch
  // back if the dish stops being full while the window is open.
  const bool full = dishData->ReachCapacity();
  producing->SetActive(!full);
  timeText->GetNode().SetActive(!full);
  produced->SetActive(full);
  // A full dish has nothing to fill: the button greys out.
  fillUpBtn->SetInteractable(!full);
}

void NormalDishProducingWindow::OnFillUp() {
  // The consumption event is sent only when the fill-up reports success, so a refused or failed
  // one is not counted.
  if (FillUpForDiamonds(FILL_UP_DIAMOND)) {
    AnalysisMgr::SendDiamondConsumeEvent(Analysis::GoldConsumeEvent::FINISH_MAKE_DISH_AT_ONCE, std::nullopt);
  }
}

}  // namespace lk
