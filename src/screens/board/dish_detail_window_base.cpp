/*
 * Ties a window to one tile and the dish that stood on it when UpdateData ran. The countdown event
 * then redraws the window, or closes it once the tile holds something else, and HoldsOpenedDish
 * repeats that comparison at the moment of a press. The fill-up and the sale rest on this check:
 * they change the tile's record first and call RedrawTile after it, so that the board or the belt
 * follows.
 */
#include "screens/board/dish_detail_window_base.h"

#include "foundation/events/refresh_event_holder.h"
#include "foundation/util/log.h"
#include "presentation/ui/window_mgr.h"
#include "rules/online/sdk/sdk_mgr.h"
#include "rules/records/model/dish_data.h"
#include "rules/records/model/tile_data.h"
#include "rules/records/profile/user_svr.h"
#include "screens/board/conveyor_tile_mgr.h"
#include "screens/board/merge_tile.h"
#include "screens/board/merge_tile_mgr.h"
#include "screens/board/sell_dish_confirm_window.h"

namespace lk {

void DishDetailWindowBase::Awake() {
  WindowBase::Awake();
  if (ShowsBanner() && SdkMgr::INSTANCE != nullptr) {
    SdkMgr::INSTANCE->ShowBannerAd(BANNER, [](AdResultEnum) {});
  }
}

void DishDetailWindowBase::UpdateData(const std::shared_ptr<TileData>& tile) {
  tileData = tile;
  dishData = tile ? tile->dishData : nullptr;
  srcPos = glm::vec2(0.0f);
  if (!dishData) {
    Log::Error("a dish window for a tile without a dish");
    CloseWindow();
    return;
  }
  InitView();
  CountDownRefresh();
}

void DishDetailWindowBase::AddEvent() {
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.Add(this, &DishDetailWindowBase::OnEachRefresh);
}

void DishDetailWindowBase::RemoveEvent() { RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.RemoveOwner(this); }

void DishDetailWindowBase::OnEachRefresh(int) {
  if (!dishData || !Interactable()) {
    return;
  }
  if (!tileData || tileData->dishData != dishData) {
    // The dish left its tile (merged, sold, moved): there is nothing left to show.
    CloseWindow();
    return;
  }
  CountDownRefresh();
}

void DishDetailWindowBase::CloseWindow() {
  if (!Interactable()) {
    return;
  }
  if (SdkMgr::INSTANCE != nullptr) {
    SdkMgr::INSTANCE->HiddenBannerAd(BANNER_HIDE);
  }
  Close();
}

bool DishDetailWindowBase::HoldsOpenedDish() {
  if (!Interactable()) {
    return false;
  }
  // This compares pointers, not contents: another dish of the same kind and level on this tile
  // still counts as a different one.
  if (!tileData || !dishData || tileData->dishData != dishData || !TileStateUtil::IsDish(tileData->state)) {
    Log::Warning("the tile no longer holds the dish of this window");
    CloseWindow();
    return false;
  }
  return true;
}

void DishDetailWindowBase::RedrawTile(const std::shared_ptr<TileData>& tile) {
  if (auto merge = std::dynamic_pointer_cast<MergeTileData>(tile)) {
    merge->onChange.Raise(merge);
    if (MergeTileMgr::INSTANCE != nullptr) {
      MergeTileMgr::INSTANCE->ForEachTile([](MergeTile& view) { view.Refresh(); });
    }
  } else if (auto belt = std::dynamic_pointer_cast<ConveyorTileData>(tile)) {
    // The belt keeps its dishes packed to its start: a sold dish leaves no gap.
    if (!belt->dishData && ConveyorScrollList::INSTANCE != nullptr) {
      // Packing runs before onChange is raised below, so listeners are told only once the belt is
      // in its new order.
      ConveyorScrollList::INSTANCE->Reorder();
    }
    belt->onChange.Raise(belt);
  }
}

bool DishDetailWindowBase::PayDiamonds(int diamonds) const {
  if (UserSvr::INSTANCE != nullptr && UserSvr::INSTANCE->ReduceDiamond(diamonds)) {
    return true;
  }
  if (WindowMgr::INSTANCE != nullptr) {
    WindowMgr::INSTANCE->ShowDiamondNotEnoughToastAndWindow();
  }
  return false;
}

bool DishDetailWindowBase::FillUpForDiamonds(int diamonds) {
  if (!HoldsOpenedDish()) {
    return false;
  }
  if (dishData->ReachCapacity() || dishData->totalRemainProduceMs <= 0) {
    CountDownRefresh();
    return false;
  }
  // Payment comes after the last check that can refuse, so diamonds are taken only when the
  // fill-up below really runs.
  if (!PayDiamonds(diamonds)) {
    return false;
  }
  // Hands the tile the dish's whole remaining production time in one step, as if that time had
  // just passed.
  tileData->OnEachRefresh(dishData->totalRemainProduceMs);
  RedrawTile(tileData);
  CountDownRefresh();
  return true;
}

void DishDetailWindowBase::OpenSellConfirm() {
  if (!HoldsOpenedDish() || WindowMgr::INSTANCE == nullptr) {
    return;
  }
  auto* confirm = WindowMgr::INSTANCE->Show<SellDishConfirmWindow>();
  if (confirm == nullptr) {
    return;
  }
  // The callback may run after this window is gone. The handle lets it notice that, while the
  // shared pointers keep the tile and the dish alive for the comparison and the sale.
  Handle<DishDetailWindowBase> self(this);
  std::shared_ptr<TileData> tile = tileData;
  std::shared_ptr<DishData> dish = dishData;
  confirm->UpdateData(tile, dish, [self, tile, dish] {
    // Checked again at the moment of the Yes, because the tile may have changed while the
    // confirmation stood open.
    if (tile->dishData != dish || !TileStateUtil::IsDish(tile->state)) {
      Log::Warning("tile {0} no longer holds the dish offered for sale", tile->id);
    } else {
      tile->Sell(0.0f, 0.0f);
      RedrawTile(tile);
    }
    if (self) {
      self->CloseWindow();
    }
  });
}

}  // namespace lk
