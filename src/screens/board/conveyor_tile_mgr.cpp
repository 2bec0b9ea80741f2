/*
 * Runs the conveyor belt: a horizontal list of tiles that the player buys in order, that hold
 * producing dishes, and from which a dish can be dragged onto the board. ConveyorTileData carries
 * the state. The list changes it when it offers, sorts or empties tiles, the tile renders change
 * it on taps and drops, and each render listens to its tile to redraw. ConveyorTileMgr shows
 * either the list or the unlock button by player level and takes in dishes sent to the belt. Rules
 * code reaches the belt through two RulesPorts functions, set during start-up and cleared in
 * OnDestroy.
 */
#include "screens/board/conveyor_tile_mgr.h"

#include <algorithm>
#include <string>

#include "engine/anim/tweens.h"
#include "engine/input/pointer_event.h"
#include "engine/input/pointer_input.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/clock/refresh_mgr.h"
#include "foundation/util/log.h"
#include "presentation/events/tile_event_holder.h"
#include "presentation/media/object_mgr.h"
#include "presentation/ui/drag_pos.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "rules/events/dish_data_event_holder.h"
#include "rules/events/user_event_holder.h"
#include "rules/online/sdk/analysis_event.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/ports.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/config/tile_config.h"
#include "rules/records/model/tile_data.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/tile_svr.h"
#include "screens/board/board_fx.h"
#include "screens/board/board_sprites.h"
#include "screens/board/drag_tile_parent.h"
#include "screens/board/merge_tile.h"
#include "screens/board/merge_tile_mgr.h"

namespace lk {

LK_REGISTER_COMPONENT(ConveyorScrollList);
LK_REGISTER_COMPONENT(ConveyorTileRender);
LK_REGISTER_COMPONENT(ConveyorTileMgr);
LK_REGISTER_POOLED(ConveyorTileRender, "Prefab/Home/Board/ConveyorTile");

namespace {

int N(TileStateEnum state) { return TileStateUtil::Number(state); }
int PlayerLevel() { return UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1; }
// Resting place of the dish picture inside its tile. UpdatePos and MoveToOrigin share it, so a
// reset and a glide back end at the same spot.
const glm::vec2 DISH_HOME{0.0f, 6.0f};

}  // namespace

// -- The list --

void ConveyorScrollList::Init() {
  // A second call would add the tiles and the listeners again, so the flag is set at once and not
  // when the delayed work runs.
  if (hasInit) {
    return;
  }
  hasInit = true;
  auto setUp = [this] {
    InitTile();
    SetFirstTileCanUnlock(-1);
    UserEventHolder::ON_LEVEL_CHANGE.Add(this, &ConveyorScrollList::SetFirstTileCanUnlock);
    DishDataEventHolder::ON_LEVEL_UP.Add(this, &ConveyorScrollList::OnDishLevelUp);
    RulesPorts::addBeltTile = [this](const std::shared_ptr<ConveyorTileData>& tile) { Add(tile); };
  };
  // The set-up waits for the next frame and is registered under this list, so OnDestroy can cancel
  // it if the list goes first. Without a RefreshMgr it runs immediately.
  if (RefreshMgr::INSTANCE != nullptr) {
    RefreshMgr::INSTANCE->NextFrameDo(setUp, this);
  } else {
    setUp();
  }
}

void ConveyorScrollList::OnDestroy() {
  Log::Info("scroll list on destroy");
  UserEventHolder::ON_LEVEL_CHANGE.RemoveOwner(this);
  DishDataEventHolder::ON_LEVEL_UP.RemoveOwner(this);
  if (RefreshMgr::INSTANCE != nullptr) {
    RefreshMgr::INSTANCE->StopDelaysOf(this);
  }
  // A list that was never initialised leaves the port alone, since it cannot have set it.
  if (hasInit) {
    RulesPorts::addBeltTile = nullptr;
  }
  ScrollListHorizontal::OnDestroy();
}

void ConveyorScrollList::InitTile() {
  if (TileSvr::INSTANCE == nullptr) {
    return;
  }
  for (const auto& tile : TileSvr::INSTANCE->GetConveyorTileList()) {
    Add(tile);
  }
}

// Tiles loaded at the start and tiles that arrive later through the addBeltTile port both come in
// here, so they get the same size and render.
void ConveyorScrollList::Add(const std::shared_ptr<ConveyorTileData>& tile) {
  ScrollListHorizontal::Add(tile, ITEM_SIZE, ITEM_SIZE, std::string(ConveyorTileRender::kTypeName));
}

// Offers the next tile for sale. A level of zero or less means the player's current level, which
// is why callers pass -1. The walk ends at the first tile that is on offer or LOCK_OPEN, so tiles
// open strictly in list order. With two bought tiles followed by a LOCK_OPEN one of unlockLevel
// 12, level 11 changes nothing and level 12 makes the third CAN_UNLOCK.
void ConveyorScrollList::SetFirstTileCanUnlock(int level) {
  if (level <= 0) {
    level = PlayerLevel();
  }
  for (const auto& holder : dataList) {
    ConveyorTileData& tile = *holder->GetData();
    if (tile.state == TileStateEnum::CAN_UNLOCK || tile.state == TileStateEnum::CAN_UNLOCK_CLICK_ONCE) {
      // One tile on offer at a time, also while it waits for its second tap.
      break;
    }
    if (tile.state == TileStateEnum::LOCK_OPEN) {
      if (tile.config != nullptr && level >= tile.config->unlockLevel) {
        tile.UpdateData(TileStateEnum::CAN_UNLOCK, nullptr);
      }
      break;
    }
  }
  // The refresh is needed even when no state changed, because a LOCK_OPEN tile is drawn
  // differently once the player has reached its level.
  RefreshItem();
}

// Packs the dishes to the front in sorted order. It first lifts them all off, then fills the open
// tiles from the start. An empty tile followed by X and Y ends as X, Y, empty when X sorts before
// Y. There is always room, since each dish has just freed a tile.
void ConveyorScrollList::Reorder() {
  std::vector<std::shared_ptr<DishData>> dishes;
  for (const auto& holder : dataList) {
    ConveyorTileData& tile = *holder->GetData();
    if (TileStateUtil::IsDish(tile.state) && tile.dishData) {
      dishes.push_back(tile.dishData);
      // The dish is saved in the vector first, because this call clears it from the tile.
      tile.UpdateData(TileStateEnum::UNLOCK, nullptr);
    }
  }
  // The stable sort keeps dishes that compare equal in their present order, so they do not swap
  // places at each reorder.
  std::stable_sort(dishes.begin(), dishes.end(), [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
  std::size_t next = 0;
  for (const auto& holder : dataList) {
    if (next >= dishes.size()) {
      break;
    }
    ConveyorTileData& tile = *holder->GetData();
    if (tile.state == TileStateEnum::UNLOCK) {
      tile.PutProducingDish(dishes[next++]);
    }
  }
  RefreshItem();
}

// Matches by id and level, not by object, so with several equal dishes the one nearest the front
// goes. Reorder then closes the gap. False means no such dish was found and the belt is unchanged.
bool ConveyorScrollList::RemoveDish(const DishConfig& dishConfig, int level) {
  for (const auto& holder : dataList) {
    ConveyorTileData& tile = *holder->GetData();
    if (TileStateUtil::IsDish(tile.state) && tile.dishData && tile.dishData->id == dishConfig.id &&
        tile.dishData->level == level) {
      tile.UpdateData(TileStateEnum::UNLOCK, nullptr);
      Reorder();
      AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::PUT_DISH_ON_MERGE_REGION, "");
      return true;
    }
  }
  Log::Warning("can't find dish:{0}, {1}", dishConfig.id, level);
  return false;
}

void ConveyorScrollList::DoHarvestAnim() {
  for (const auto& holder : dataList) {
    const ConveyorTileData& tile = *holder->GetData();
    ItemRender<std::shared_ptr<ConveyorTileData>>* render = holder->GetRender();
    if (!TileStateUtil::IsDishProducing(tile.state) || !tile.dishData || tile.dishData->productNum <= 0 ||
        render == nullptr) {
      return;
    }
    BoardFx::PlayDishFly(render->GetNode(), tile.dishData->Config(), tile.dishData->level, 1);
  }
}

int ConveyorScrollList::FindIndexOfDishData(const std::shared_ptr<DishData>& dish) const {
  // Empty tiles may hold a null dish, so without this test a null argument could match one of
  // them.
  if (!dish) {
    return -1;
  }
  for (std::size_t i = 0; i < dataList.size(); ++i) {
    // Compares the objects themselves, so two dishes with the same id and level are told apart.
    if (dataList[i]->GetData()->dishData == dish) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void ConveyorScrollList::ScrollTo(const std::shared_ptr<DishData>& dish) {
  const int index = FindIndexOfDishData(dish);
  if (index < 0) {
    Log::Warning("can't find dish:{0}", dish ? dish->id : -1);
    return;
  }
  ScrollListHorizontal::ScrollTo(index);
}

std::shared_ptr<ConveyorTileData> ConveyorScrollList::FindEmptyTileForDish() const {
  for (const auto& holder : dataList) {
    // UNLOCK means bought and holding no dish. When no tile is in that state the caller gets null.
    if (holder->GetData()->state == TileStateEnum::UNLOCK) {
      return holder->GetData();
    }
  }
  return nullptr;
}

void ConveyorScrollList::OnDishLevelUp(const std::shared_ptr<DishData>& dish) {
  // A tile shows the level and the level's picture of its dish, so a special dish that levels up
  // has to be redrawn. Other dish types are not refreshed from here.
  if (dish && dish->config != nullptr && dish->Config().type == DishTypeEnum::SPECIAL) {
    RefreshItem();
  }
}

// -- One tile --

void ConveyorTileRender::Bind(Binder& bind) {
  bind("bgImg", bgImg);
  bind("dishImg", dishImg);
  bind("unlockLevelDescTxt", unlockLevelDescTxt);
  bind("unlockLevelNumTxt", unlockLevelNumTxt);
  bind("buyTipTxt", buyTipTxt);
  bind("unlockCoinTxt", unlockCoinTxt);
  bind("idTxt", idTxt);
  bind("levelBadge", levelBadge);
  bind("levelTxt", levelTxt);
}

void ConveyorTileRender::OnDestroy() {
  StopListening();
  if (RefreshMgr::INSTANCE != nullptr) {
    RefreshMgr::INSTANCE->StopDelaysOf(this);
  }
}

void ConveyorTileRender::Listen(const std::shared_ptr<ConveyorTileData>& tile) {
  // A render can be given another tile later. The subscription must move with it, or the old tile
  // would go on drawing itself into this render. The same tile again keeps its listener.
  if (listened == tile) {
    return;
  }
  StopListening();
  listened = tile;
  if (listened) {
    listened->onChange.Add(this, [this](const std::shared_ptr<ConveyorTileData>& changed) { UpdateData(changed); });
  }
}

void ConveyorTileRender::StopListening() {
  if (listened) {
    // The listener goes before the reference, since the reset may release the last hold on the
    // tile data.
    listened->onChange.RemoveOwner(this);
    listened.reset();
  }
}

void ConveyorTileRender::UpdateData(const std::shared_ptr<ConveyorTileData>& value, glm::vec2 pos) {
  ItemRender::UpdateData(value, pos);
  Listen(value);
}

void ConveyorTileRender::UpdateData(const std::shared_ptr<ConveyorTileData>& value) {
  ItemRender::UpdateData(value);
  if (data) {
    GetNode().SetName("belt" + std::to_string(data->id));
  }
  // During a drag the picture hangs under the drag parent. Resetting its place now would pull the
  // dish out from under the finger, so just the images are updated.
  if (!isDragging) {
    UpdatePos();
  }
  UpdateImg();
}

void ConveyorTileRender::Remove() {
  // The render is pooled, so it must stop hearing its old tile before it is handed back.
  StopListening();
  ItemRender::Remove();
}

void ConveyorTileRender::UpdatePos() {
  Node& picture = dishImg->GetNode();
  if (picture.Parent() != &GetNode()) {
    picture.SetParent(&GetNode(), false);
  }
  picture.SetLocalScale(1.0f);
  picture.SetLocalPosition(DISH_HOME);
}

void ConveyorTileRender::UpdateImg() {
  if (!data) {
    return;
  }
  const TileStateEnum state = data->state;
  if (!TileStateUtil::IsValid(state)) {
    throw std::out_of_range("newState");
  }
  // These states are not drawn on the belt. The tile logs the error and keeps its last look.
  if (state == TileStateEnum::NORMAL_DISH_BUILDING || state == TileStateEnum::SPECIAL_DISH_MASTER_BUILDING ||
      state == TileStateEnum::SPECIAL_DISH_SLAVE_BUILDING || state == TileStateEnum::SPECIAL_DISH_SLAVE_PRODUCING) {
    Log::Error("should not happen!!! conveyor tile state:{0}", N(state));
    return;
  }
  GetNode().SetActive(state != TileStateEnum::LOCK_NOT_OPEN);
  // A tile without a config counts as level 0 and price 0, so it is drawn as reached.
  const int unlockLevel = data->config != nullptr ? data->config->unlockLevel : 0;
  const int unlockCoin = data->config != nullptr ? data->config->unlockCoin : 0;
  const bool reached = PlayerLevel() >= unlockLevel;
  bool showLevel = false;
  bool showPrice = false;
  bool showTip = false;
  bool showDish = false;
  std::string bg = "unlock";
  // The cases set just what differs from a plain open tile. A LOCK_OPEN tile of unlockLevel 12
  // shows "lock" and "Lv.12" to a level 10 player. At level 12 it shows "can_unlock_pending"
  // without the level, as it may still be waiting behind another tile on offer.
  switch (state) {
    case TileStateEnum::LOCK_OPEN:
      bg = reached ? "can_unlock_pending" : "lock";
      showLevel = !reached;
      break;
    case TileStateEnum::CAN_UNLOCK:
      bg = "can_unlock";
      showPrice = true;
      break;
    case TileStateEnum::CAN_UNLOCK_CLICK_ONCE:
      showPrice = true;
      showTip = true;
      break;
    case TileStateEnum::NORMAL_DISH_PRODUCING:
    case TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING: showDish = data->dishData != nullptr; break;
    default: break;
  }
  bgImg->SetSprite(BoardSprites::ConveyorTile(bg));
  unlockLevelDescTxt->GetNode().SetActive(showLevel);
  unlockLevelNumTxt->GetNode().SetActive(showLevel);
  unlockLevelNumTxt->SetText("Lv." + std::to_string(unlockLevel));
  unlockCoinTxt->GetNode().SetActive(showPrice);
  unlockCoinTxt->SetText(std::to_string(unlockCoin));
  buyTipTxt->GetNode().SetActive(showTip);
  dishImg->GetNode().SetActive(showDish);
  levelBadge->SetActive(showDish);
  // showDish is set only when dishData exists, so the dish can be read here without another test.
  if (showDish) {
    dishImg->SetSprite(BoardSprites::Dish(data->dishData->Config(), data->dishData->level));
    levelTxt->SetText(std::to_string(data->dishData->level));
  }
  idTxt->SetText(std::to_string(data->id));
}

void ConveyorTileRender::OnPointerClick(PointerEvent&) {
  Log::Info("on click");
  auto* list = ConveyorScrollList::INSTANCE;
  // The end of a scroll can also arrive as a click on the tile under the finger, and must not
  // start a purchase.
  if (list != nullptr && list->IsDragging()) {
    Log::Info("scroll dragging. skip");
    return;
  }
  if (!data || isDragging) {
    return;
  }
  const int unlockCoin = data->config != nullptr ? data->config->unlockCoin : 0;
  UserSvr* user = UserSvr::INSTANCE;
  // Buying takes two taps: the first checks the coins and arms the tile, the second pays. Handled
  // cases return, while a break means too few coins and leads to the message at the end. With a
  // price of 500 and 300 coins, the first tap shows that message and the tile stays CAN_UNLOCK.
  switch (data->state) {
    case TileStateEnum::CAN_UNLOCK:
      if (user != nullptr && user->GetCoin() >= unlockCoin) {
        Log::Info("click: {0}->{1}", N(data->state), N(TileStateEnum::CAN_UNLOCK_CLICK_ONCE));
        data->UpdateData(TileStateEnum::CAN_UNLOCK_CLICK_ONCE, nullptr);
        UpdateImg();
        // The callback holds the tile data and not this render, which may be showing another tile,
        // or be gone, when the second is up.
        std::shared_ptr<ConveyorTileData> tile = data;
        if (RefreshMgr::INSTANCE != nullptr) {
          RefreshMgr::INSTANCE->DelayDo(1.0f, [tile] {
            // The second tap may have bought the tile in the meantime, and then it must not go
            // back on sale.
            if (tile->state == TileStateEnum::CAN_UNLOCK_CLICK_ONCE) {
              Log::Info("change back to can unlock from click once");
              tile->UpdateData(TileStateEnum::CAN_UNLOCK, nullptr);
              if (ConveyorScrollList::INSTANCE != nullptr) {
                ConveyorScrollList::INSTANCE->RefreshItem();
              }
            }
          });
        }
        return;
      }
      break;
    case TileStateEnum::CAN_UNLOCK_CLICK_ONCE:
      // The coins are tested again by the payment itself, since they may have been spent after the
      // first tap. If it fails, the tile stays armed until the delay above sets it back.
      if (user != nullptr && user->ReduceCoin(unlockCoin)) {
        Log::Info("click: {0}->{1}", N(data->state), N(TileStateEnum::UNLOCK));
        AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::UNLOCK_CONVEYOR_BELT_TILE, "");
        data->UpdateData(TileStateEnum::UNLOCK, nullptr);
        UpdateImg();
        BoardFx::PlayUnlockPop(GetNode());
        if (list != nullptr) {
          // This must follow the change to UNLOCK: a tile still on offer would stop the search
          // before it reached the next one.
          list->SetFirstTileCanUnlock(-1);
        }
        return;
      }
      break;
    case TileStateEnum::NORMAL_DISH_BUILDING:
    case TileStateEnum::NORMAL_DISH_PRODUCING:
    case TileStateEnum::SPECIAL_DISH_MASTER_BUILDING:
    case TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING:
      if (WindowMgr::INSTANCE != nullptr) {
        WindowMgr::INSTANCE->ShowTileWindow(data, nullptr);
      }
      return;
    default: return;
  }
  if (WindowMgr::INSTANCE != nullptr) {
    WindowMgr::INSTANCE->ShowCoinNotEnoughToastAndWindow();
  }
}

ScrollListBase* ConveyorTileRender::List() const { return GetNode().GetComponentInParent<ScrollListBase>(); }

void ConveyorTileRender::OnHorizontalBeginDrag(DragPos& pos) {
  // Sideways drags are handed on to the list, so the belt scrolls even when the press starts on a
  // tile. The dragging flag makes OnPointerClick ignore the tap.
  if (ScrollListBase* list = List()) {
    list->OnBeginDrag(pos);
    if (ConveyorScrollList::INSTANCE != nullptr) {
      ConveyorScrollList::INSTANCE->SetDragging(true);
    }
  }
}

void ConveyorTileRender::OnHorizontalDrag(DragPos& pos) {
  if (ScrollListBase* list = List()) {
    list->OnDrag(pos);
  }
}

void ConveyorTileRender::OnHorizontalEndDrag(DragPos& pos) {
  if (ScrollListBase* list = List()) {
    list->OnEndDrag(pos);
  }
  if (ConveyorScrollList::INSTANCE != nullptr) {
    ConveyorScrollList::INSTANCE->SetDragging(false);
  }
}

void ConveyorTileRender::OnVerticalBeginDrag(DragPos& pos) {
  // Only a producing dish can be lifted. The tile data keeps the dish for the whole drag and
  // changes at the drop, so giving up needs no repair of the data.
  if (isDragging || !data || !TileStateUtil::IsDishProducing(data->state) || !data->dishData ||
      DragTileParent::INSTANCE == nullptr) {
    return;
  }
  isDragging = true;
  Node& picture = dishImg->GetNode();
  // The index has to be read before the picture changes parent, as OnVerticalEndDrag uses it to
  // restore the drawing order.
  originSiblingIndex = picture.SiblingIndex();
  picture.SetParent(&DragTileParent::INSTANCE->GetNode(), true);
  picture.SetLocalScale(MergeTile::LIFT_SCALE);
  // The grip is taken where the finger pressed, as on the board: the drag is known to go downwards only after
  // the finger has moved a way, and the dish catches up with it at once.
  const glm::vec2 press =
      pos.pointerEventData != nullptr ? pos.pointerEventData->pressPosition : glm::vec2(pos.worldPos);
  // Offset from the finger to the picture. With the picture at (100, 200) and the press at (110,
  // 190) it is (-10, 10), so a finger at (110, 150) puts the picture at (100, 160).
  diffWorldPos = glm::vec2(picture.WorldPosition()) - press;
  OnVerticalDrag(pos);
}

void ConveyorTileRender::OnVerticalDrag(DragPos& pos) {
  if (!isDragging) {
    return;
  }
  dishImg->GetNode().SetWorldPosition(glm::vec2(pos.worldPos) + diffWorldPos);
}

void ConveyorTileRender::MoveToOrigin() {
  Log::Info("move to origin");
  // The target is a place inside the tile, so the picture must already hang under the tile again.
  // OnVerticalEndDrag sees to that first.
  Node& picture = dishImg->GetNode();
  Tweens::Move(picture, DISH_HOME, 0.15f).SetEase(Ease::OUT_QUAD);
}

void ConveyorTileRender::AfterDishLeft() {
  // Callers must set the tile to UNLOCK beforehand, or Reorder would collect the dish that just
  // left and put it back on the belt.
  if (ConveyorScrollList::INSTANCE != nullptr) {
    ConveyorScrollList::INSTANCE->Reorder();
  }
}

void ConveyorTileRender::OnVerticalEndDrag(DragPos& pos) {
  if (!isDragging) {
    return;
  }
  // Takes the release position into account. It has to run before isDragging is cleared, because
  // OnVerticalDrag does nothing afterwards.
  OnVerticalDrag(pos);
  isDragging = false;
  Node& picture = dishImg->GetNode();
  const glm::vec2 drop(picture.WorldPosition());
  picture.SetParent(&GetNode(), true);
  picture.SetLocalScale(1.0f);
  // The tile may have fewer children than when the drag began, so the index is capped at the last
  // one: a saved 3 with three children becomes 2.
  picture.SetSiblingIndex(std::min(originSiblingIndex, GetNode().ChildCount() - 1));
  MergeTileMgr* board = MergeTileMgr::INSTANCE;
  // The target is the board tile under the picture's position, not under the finger.
  MergeTile* target = board != nullptr ? board->FindTileByWorldPos(drop) : nullptr;
  // The dish may have left the belt while the finger held it.
  if (target == nullptr || !data || !TileStateUtil::IsDishProducing(data->state) || !data->dishData) {
    MoveToOrigin();
    return;
  }
  std::shared_ptr<ConveyorTileData> tile = data;
  const TileStateEnum state = tile->state;
  // Keeps the dish alive after the tile is cleared. Reorder may also give the same tile another
  // dish, so tile->dishData cannot be relied on later.
  std::shared_ptr<DishData> dish = tile->dishData;
  if (state == TileStateEnum::NORMAL_DISH_PRODUCING && target->State() == TileStateEnum::NORMAL_DISH_PRODUCING &&
      target->Dish() && dish->CanMergeWith(*target->Dish())) {
    Log::Info("merge with merge tile");
    // The merge is given the belt tile itself, so the tile is emptied only after it.
    target->LevelUpByMerge(*tile);
    tile->UpdateData(TileStateEnum::UNLOCK, nullptr);
    AfterDishLeft();
    return;
  }
  const bool normal = TileStateUtil::IsNormalDish(state);
  MergeTile* place = nullptr;
  // The tile under the picture is the first choice. If it cannot take the dish, any tile the board
  // finds for this dish will do, so a slightly missed drop still lands. The board exists here,
  // because the target came from it.
  if (normal ? target->CanPutNormalDish() : target->CanPutSpecialDish(nullptr)) {
    place = target;
  } else {
    place = board->FindEmptyTileForDish(dish->Config());
  }
  if (place == nullptr) {
    if (WindowMgr::INSTANCE != nullptr) {
      if (normal) {
        WindowMgr::INSTANCE->ShowBuildDishTileForNormalNotEnough();
      } else {
        WindowMgr::INSTANCE->ShowBuildDishTileForSpecialNotEnough();
      }
    }
    MoveToOrigin();
    return;
  }
  Log::Info("move to merge tile");
  place->UpdateDataRefresh(state, dish);
  tile->UpdateData(TileStateEnum::UNLOCK, nullptr);
  AfterDishLeft();
  // Raised once board and belt are both settled. By then Reorder may have put the next dish into
  // this tile, so its dish need not be the one that moved.
  TileEventHolder::ON_MOVE_FROM_CONVEYOR_TO_MERGE.Raise(tile);
}

// -- The manager --

void ConveyorTileMgr::Bind(Binder& bind) {
  bind("scrollListRectTransform", scrollListRectTransform);
  bind("unlockButtonTransform", unlockButtonTransform);
  bind("unlockBtnText", unlockBtnText);
  unlockButton = unlockButtonTransform->GetComponent<Button>();
  scrollList = scrollListRectTransform->GetComponent<ConveyorScrollList>();
}

void ConveyorTileMgr::Awake() { UserEventHolder::ON_LEVEL_CHANGE.Add(this, &ConveyorTileMgr::OnLevelChange); }

void ConveyorTileMgr::OnDestroy() {
  UserEventHolder::ON_LEVEL_CHANGE.RemoveOwner(this);
  RulesPorts::removeDishFromBelt = nullptr;
}

void ConveyorTileMgr::Init() {
  unlockBtnText->SetKeyWithParam("home_tip_unlock_conveyor",
                                 {LocalizationParam{"Lv." + std::to_string(UNLOCK_LEVEL), false}});
  if (unlockButton) {
    unlockButton->onClick.Add(this, &ConveyorTileMgr::CheckCanUnlock);
  }
  // The list is set up even below the unlock level, so its tiles are there when the player opens
  // the belt later.
  scrollList->Init();
  RulesPorts::removeDishFromBelt = [this](const DishConfig& row, int level) { return RemoveDish(row, level); };
  ShowByLevel(PlayerLevel());
}

void ConveyorTileMgr::ShowScrollList() {
  unlockButtonTransform->SetActive(false);
  scrollListRectTransform->SetActive(true);
}

void ConveyorTileMgr::HideScrollList() {
  unlockButtonTransform->SetActive(true);
  scrollListRectTransform->SetActive(false);
}

// The visibility of the list is the unlock state, with no separate flag. Hiding the list for
// another reason would also make AddDish refuse dishes.
bool ConveyorTileMgr::IsUnlock() const { return scrollListRectTransform->ActiveSelf(); }

bool ConveyorTileMgr::IsWorldPosOnConveyorArea(glm::vec2 worldPos) const {
  const glm::vec2 at(GetNode().WorldPosition());
  // A rectangle centred on this node, with its edges counted as inside.
  return worldPos.x >= at.x - AREA_HALF_WIDTH && worldPos.x <= at.x + AREA_HALF_WIDTH &&
         worldPos.y >= at.y - AREA_HALF_HEIGHT && worldPos.y <= at.y + AREA_HALF_HEIGHT;
}

// Returns false, with the belt unchanged, when the belt is locked or has no empty tile, so the
// caller still has to place the dish.
bool ConveyorTileMgr::AddDish(TileStateEnum state, const std::shared_ptr<DishData>& dishData) {
  if (!IsUnlock()) {
    return false;
  }
  std::shared_ptr<ConveyorTileData> tile = scrollList->FindEmptyTileForDish();
  if (!tile) {
    Log::Warning("can't find empty conveyor tile");
    return false;
  }
  tile->UpdateData(state, dishData);
  Log::Info("update conveyor tile:{0}", tile->id);
  scrollList->Reorder();
  // Scrolling looks the dish up afresh and must come after Reorder, which may have moved it away
  // from the tile it was put on.
  scrollList->ScrollTo(dishData);
  AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::PUT_DISH_ON_CONVEYOR_BELT, "");
  return true;
}

bool ConveyorTileMgr::RemoveDish(const DishConfig& dishConfig, int level) {
  return scrollList->RemoveDish(dishConfig, level);
}

void ConveyorTileMgr::DoHarvestAnim() { scrollList->DoHarvestAnim(); }

void ConveyorTileMgr::CheckCanUnlock() {
  Log::Info("check can unlock");
  // Below the level this shows the unlock button again, so the tap changes nothing. From the level
  // on it swaps the button for the list.
  ShowByLevel(PlayerLevel());
}

void ConveyorTileMgr::ShowByLevel(int level) {
  if (CanUnlock(level)) {
    ShowScrollList();
  } else {
    HideScrollList();
  }
}

bool ConveyorTileMgr::CanUnlock(int level) { return level >= UNLOCK_LEVEL; }

void ConveyorTileMgr::OnLevelChange(int curLevel) {
  // Reaching the level changes just the words on the button. The belt opens when the player taps
  // it, or at the next Init.
  if (curLevel == UNLOCK_LEVEL) {
    unlockBtnText->SetKeyWithParam("tutorial_7_tip_3");
  }
}

}  // namespace lk
