/*
 * Draws one board tile from a shared record and turns taps and drags into changes of that record.
 * A change usually runs through UpdateDataRefresh into Refresh, which sets position and size, then
 * pictures and labels, then animations; the record's onChange leads to the same Refresh. Refresh
 * may run many times in one state, so flags and tween handles remember what is already playing.
 * InitPos and InitData have to run before the first drawing. A drag lends the dish picture to the
 * drag layer, and OnEndDrag takes it back before the drop point decides what happens. The
 * advertisement and the sale window answer later, so their callbacks check the record again.
 */
#include "screens/board/merge_tile.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/anim/sequence.h"
#include "engine/anim/tweens.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "foundation/clock/refresh_mgr.h"
#include "foundation/util/log.h"
#include "presentation/events/tile_event_holder.h"
#include "presentation/media/audio_mgr.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/media/object_mgr.h"
#include "presentation/ui/drag_pos.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/events/dish_data_event_holder.h"
#include "rules/online/sdk/analysis_event.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/online/sdk/sdk_mgr.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/config/tile_config.h"
#include "rules/records/model/tile_data.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/dish_svr.h"
#include "rules/services/material_svr.h"
#include "screens/board/board_effects.h"
#include "screens/board/board_fx.h"
#include "screens/board/board_sprites.h"
#include "screens/board/conveyor_tile_mgr.h"
#include "screens/board/delete_area.h"
#include "screens/board/drag_tile_parent.h"
#include "screens/board/merge_tile_mgr.h"
#include "screens/board/sell_dish_confirm_window.h"
#include "screens/tutorial/game_tutorial.h"

namespace lk {

LK_REGISTER_COMPONENT(MergeTile);
LK_REGISTER_POOLED(MergeTile, "Prefab/Home/Board/MergeTile");

namespace {

int N(TileStateEnum state) { return TileStateUtil::Number(state); }

constexpr const char* UNLOCK_AD = "unlock_merge_tile_ad";
constexpr const char* PRODUCE_FILL = "texture/ui/bar_fill_jade";
constexpr const char* PRODUCE_FULL_FILL = "texture/ui/bar_fill_gold";

}  // namespace

// UpdateImage uses these handles without testing them, so each name has to resolve before the
// first Refresh.
void MergeTile::Bind(Binder& bind) {
  bind("bgImg", bgImg);
  bind("dishImg", dishImg);
  bind("watchAdUnlockLayout", watchAdUnlockLayout);
  bind("unlockLevelDescTxt", unlockLevelDescTxt);
  bind("unlockLevelNumTxt", unlockLevelNumTxt);
  bind("buyTipTxt", buyTipTxt);
  bind("unlockCoinTxt", unlockCoinTxt);
  bind("progressFullImg", progressFullImg);
  bind("progressCompleteImg", progressCompleteImg);
  bind("progress", progress);
  bind("levelBadge", levelBadge);
  bind("levelTxt", levelTxt);
  bind("produceBar", produceBar);
  bind("produceFill", produceFill);
}

// The record is shared and can outlive this tile, so the tile stops listening to it here. The
// delayed step back from the armed state captures this, and StopDelaysOf cancels it; without that
// it could run on a destroyed tile.
void MergeTile::OnDestroy() {
  if (data) {
    data->onChange.RemoveOwner(this);
  }
  if (RefreshMgr::INSTANCE != nullptr) {
    RefreshMgr::INSTANCE->StopDelaysOf(this);
  }
}

// A tile without a record reads as LOCK_NOT_OPEN, so callers such as the drop tests need no null
// check of their own.
TileStateEnum MergeTile::State() const { return data ? data->state : TileStateEnum::LOCK_NOT_OPEN; }

// Returns a reference to the record's own field, or to a static empty pointer when there is no
// record. The reference follows later changes of the record, so code that empties the tile and
// still needs the dish has to copy the pointer first, as MoveToTile does.
const std::shared_ptr<DishData>& MergeTile::Dish() const {
  static const std::shared_ptr<DishData> none;
  return data ? data->dishData : none;
}

// Takes the node's present size as the base for all later sizing, so it has to run while the node
// has its normal size and before Refresh. The special position is fixed here too: a tile at (100,
// 200) gets (161, 139) for the time it is the head of a special dish.
void MergeTile::InitPos(glm::vec2 pos) {
  GetNode().SetLocalPosition(pos);
  normalTilePos = pos;
  specialTilePos = pos + SPECIAL_POS_DIFF_NORMAL;
  srcSize = GetNode().Size();
}

// Leaves the old record before taking the new one, so a tile given another record no longer
// redraws for the first. The new record must not be null, as its id is read at once. Nothing is
// drawn here; that is left to Refresh.
void MergeTile::InitData(std::shared_ptr<MergeTileData> tileData) {
  if (data) {
    data->onChange.RemoveOwner(this);
  }
  data = std::move(tileData);
  GetNode().SetName("tile" + std::to_string(data->id));
  data->onChange.Add(this, &MergeTile::OnDataChange);
}

void MergeTile::OnDataChange(const std::shared_ptr<MergeTileData>&) { Refresh(); }

// The record changes first and the drawing follows from it. A null dish together with UNLOCK is
// how the moves below empty a tile. Without a record the call only logs an error.
void MergeTile::UpdateDataRefresh(TileStateEnum newState, std::shared_ptr<DishData> newDishData) {
  if (!data) {
    Log::Error("tile without a record");
    return;
  }
  data->UpdateData(newState, std::move(newDishData));
  Refresh();
}

void MergeTile::Refresh() {
  if (!data) {
    return;
  }
  UpdatePosAndSize();
  UpdateImage();
  UpdateAnim();
}

void MergeTile::UpdatePosAndSize() {
  // Only the head of a special dish is enlarged and shifted. With a base size of 122 by 122, a
  // head becomes 244 by 244 and its picture 232 by 222, while a normal tile keeps 122 by 122 with
  // a picture of 110 by 100.
  const bool head = TileStateUtil::IsSpecialDishMaster(data->state);
  const auto rate = static_cast<float>(head ? SPECIAL_DISH_SIZE_RATE : NORMAL_DISH_SIZE_RATE);
  GetNode().SetLocalPosition(head ? specialTilePos : normalTilePos);
  GetNode().SetSize(srcSize * rate);
  // During a drag the picture belongs to the drag layer, where this local position would pull it
  // away from the finger. After the drop, the same lines put the picture home on the next Refresh,
  // so a move, merge or swap needs no MoveToOrigin.
  if (!isDragging && dishImg) {
    dishImg->GetNode().SetLocalPosition(glm::vec2(0.0f, 8.0f));
    dishImg->GetNode().SetSize(glm::vec2(srcSize.x * rate - 12.0f, srcSize.y * rate - 22.0f));
  }
}

void MergeTile::UpdateImage() {
  const TileStateEnum state = data->state;
  const TileConfig* config = data->config;
  if (!TileStateUtil::IsValid(state)) {
    throw std::out_of_range("newState");
  }
  // A tile under a special dish is covered by its head. A tile not yet open still shows as locked, with the level
  // that opens it, so the board always reads as three full rows.
  const bool hidden =
      state == TileStateEnum::SPECIAL_DISH_SLAVE_BUILDING || state == TileStateEnum::SPECIAL_DISH_SLAVE_PRODUCING;
  GetNode().SetActive(!hidden);
  if (hidden) {
    return;
  }
  // A record without a config is drawn as a coin tile with price 0 and level 0.
  const bool ad = config != nullptr && config->unlockType == TileUnlockType::WATCH_AD;
  const int unlockCoin = config != nullptr ? config->unlockCoin : 0;
  const int unlockLevel = config != nullptr ? config->unlockLevel : 0;
  bool showDish = false;
  bool showProgress = false;
  bool showLevel = false;
  bool showPrice = false;
  bool showTip = false;
  bool showAd = false;
  std::string bg = "unlock";
  switch (state) {
    case TileStateEnum::LOCK_NOT_OPEN:
    case TileStateEnum::LOCK_OPEN:
      bg = "lock";
      showLevel = true;
      break;
    case TileStateEnum::CAN_UNLOCK:
      bg = ad ? "lock" : "can_unlock";
      showPrice = true;
      showAd = ad;
      break;
    case TileStateEnum::CAN_UNLOCK_CLICK_ONCE:
      bg = "click_once";
      showPrice = true;
      showTip = true;
      break;
    case TileStateEnum::NORMAL_DISH_BUILDING:
    case TileStateEnum::SPECIAL_DISH_MASTER_BUILDING:
      showDish = true;
      showProgress = true;
      break;
    case TileStateEnum::NORMAL_DISH_PRODUCING:
    case TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING: showDish = true; break;
    default: break;
  }
  bgImg->SetSprite(BoardSprites::MergeTile(bg));
  unlockLevelDescTxt->GetNode().SetActive(showLevel);
  unlockLevelNumTxt->GetNode().SetActive(showLevel);
  if (showLevel) {
    unlockLevelNumTxt->SetText("Lv." + std::to_string(unlockLevel));
  }
  unlockCoinTxt->GetNode().SetActive(showPrice);
  if (showPrice && !ad) {
    unlockCoinTxt->SetText(std::to_string(unlockCoin));
  }
  buyTipTxt->GetNode().SetActive(showTip);
  watchAdUnlockLayout->SetActive(showAd);
  dishImg->GetNode().SetActive(showDish);
  progress->SetActive(showProgress);
  // The bar needs a dish as well as a producing state, since the fill is read from the dish. At
  // capacity the fill is set to 1 directly and ProduceProgress is not asked.
  const bool producing = TileStateUtil::IsDishProducing(state) && data->dishData;
  produceBar->SetActive(producing);
  if (producing) {
    const bool full = data->dishData->ReachCapacity();
    produceFill->SetSprite(full ? PRODUCE_FULL_FILL : PRODUCE_FILL);
    produceFill->SetFillAmount(full ? 1.0f : data->dishData->ProduceProgress());
  }
  const bool showLevelBadge = showDish && data->dishData && data->dishData->level > 0;
  levelBadge->SetActive(showLevelBadge);
  if (showDish && data->dishData) {
    dishImg->SetSprite(BoardSprites::Dish(data->dishData->Config(), data->dishData->level));
  }
  if (showLevelBadge) {
    levelTxt->SetText(std::to_string(data->dishData->level));
  }
  // A normal build fills its bar by time, a special one by the materials in hand. In the remaining
  // visible states the time tween is killed and its memory cleared, so the next build does not
  // compare itself with the previous one.
  if (state == TileStateEnum::NORMAL_DISH_BUILDING && data->dishData) {
    RefreshNormalDishProgress(data->dishData->BuildProgress(), data->dishData->Config().buildTime);
  } else if (state == TileStateEnum::SPECIAL_DISH_MASTER_BUILDING) {
    progressFullImg->SetFillAmount(0.0f);
    RefreshSpecialDishProgress();
  } else {
    progressTweener.Kill();
    speed = 0.0f;
    lastAmount = 0.0f;
  }
}

// Lets a tween fill the bar between refreshes instead of setting it on each one. buildTime is in
// milliseconds and remain in seconds: per 0.25 of 8000 leaves 6 seconds and a speed of 0.75 / 6 =
// 0.125 per second.
void MergeTile::RefreshNormalDishProgress(float per, int buildTime) {
  // Progress that has not grown since the last call sets the bar itself, for instance when a new
  // build starts again from 0. Growing progress leaves the bar to the tween, which avoids small
  // jumps.
  if (per <= lastAmount) {
    progressCompleteImg->SetFillAmount(per);
  }
  lastAmount = per;
  const float remain = (1.0f - per) * static_cast<float>(buildTime) / 1000.0f;
  // Catches a finished build and a build time of 0 before the division below. Both show a full bar
  // and start no tween.
  if (remain <= 0.0f) {
    progressCompleteImg->SetFillAmount(1.0f);
    return;
  }
  const float needSpeed = (1.0f - per) / remain;
  // The speed depends on the build time alone: at per 0.5 of 8000 it is 0.5 / 4, again 0.125.
  // Repeated refreshes of one build therefore stop here and keep the running tween; a clearly
  // different speed, or a tween that is no longer active, starts a new one from the present fill.
  if (std::fabs(needSpeed - speed) <= 0.01f && progressTweener.Active()) {
    return;
  }
  speed = needSpeed;
  progressTweener.Kill();
  Image* fill = progressCompleteImg.Get();
  const float from = fill->FillAmount();
  progressTweener = Tweens::Value(GetNode(), from, 1.0f, remain, [fill](float value) {
                      fill->SetFillAmount(value);
                    }).OnComplete([this] {
    speed = 0.0f;
    lastAmount = 0.0f;
  });
}

// Counts kinds of material, not pieces: with four kinds needed and three held in full, the bar
// stands at 0.75, and 9 of 10 pieces of the fourth add nothing. An empty list returns early, which
// also avoids dividing by zero.
void MergeTile::RefreshSpecialDishProgress() {
  if (!data || data->state != TileStateEnum::SPECIAL_DISH_MASTER_BUILDING || !data->dishData) {
    return;
  }
  const auto& need = data->dishData->Config().buildNeedMaterial;
  if (need.empty() || MaterialSvr::INSTANCE == nullptr) {
    return;
  }
  int owned = 0;
  for (const auto& material : need) {
    if (MaterialSvr::INSTANCE->GetOrCreateMaterialData(material.id).number >= material.number) {
      ++owned;
    }
  }
  progressCompleteImg->SetFillAmount(static_cast<float>(owned) / static_cast<float>(need.size()));
}

void MergeTile::UpdateAnim() {
  switch (data->state) {
    case TileStateEnum::NORMAL_DISH_BUILDING:
      PlayBuildAnim();
      PlayBuildingFlameAnim(data->dishData ? static_cast<float>(data->dishData->remainBuildMs) / 1000.0f : 0.0f);
      StopCanHarvestAnim();
      break;
    // The build animation is stopped before the harvest pulse may start, because both scale the
    // same dish picture.
    case TileStateEnum::NORMAL_DISH_PRODUCING:
    case TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING:
      StopBuildAnim();
      StopBuildingFlameAnim();
      if (data->dishData && data->dishData->ReachCapacity()) {
        PlayCanHarvestAnim();
      } else {
        StopCanHarvestAnim();
      }
      break;
    default:
      StopBuildAnim();
      StopBuildingFlameAnim();
      StopCanHarvestAnim();
      break;
  }
}

// Starts one flame for the build time left, so 4500 ms gives 4.5 seconds. While flameFx is set,
// further refreshes start no second flame and do not change the length of the first.
void MergeTile::PlayBuildingFlameAnim(float seconds) {
  if (flameFx || EffectMgr::INSTANCE == nullptr || seconds <= 0.0f) {
    return;
  }
  Log::Info("play building flame anim");
  if (Node* flame = EffectMgr::INSTANCE->PlayBuildingFlameRemoveFx(GetNode(), seconds)) {
    flameFx = flame->GetComponent<BuildingFlameRemoveFx>();
  }
}

void MergeTile::StopBuildingFlameAnim() {
  if (!flameFx) {
    return;
  }
  Log::Info("stop building flame anim");
  // A flame that burnt out by itself is back in its pool, perhaps under another tile.
  if (flameFx->IsPlaying() && flameFx->GetNode().Parent() == &GetNode()) {
    flameFx->Remove();
  }
  flameFx = nullptr;
}

// Shows the picture and the progress bar at 1.5 times their size and lets them settle to 1 in half
// a second. The flag makes this happen once per build; without it each Refresh during the build
// would start it again.
void MergeTile::PlayBuildAnim() {
  if (isPlayBuildAnim) {
    return;
  }
  isPlayBuildAnim = true;
  dishImgBuildTween.Kill();
  progressBuildTween.Kill();
  dishImg->GetNode().SetLocalScale(BUILD_SCALE_NUM);
  progress->SetLocalScale(BUILD_SCALE_NUM);
  dishImgBuildTween = Tweens::Scale(dishImg->GetNode(), 1.0f, BUILD_SCALE_TIME).SetEase(Ease::OUT_BACK);
  progressBuildTween = Tweens::Scale(*progress, 1.0f, BUILD_SCALE_TIME).SetEase(Ease::OUT_BACK);
}

void MergeTile::StopBuildAnim() {
  if (!isPlayBuildAnim) {
    return;
  }
  isPlayBuildAnim = false;
  dishImgBuildTween.Kill(true);
  progressBuildTween.Kill(true);
}

// Starts from scale 1 so that the pulse swings between 1 and 0.9 whatever scale was left before.
// It has no end of its own and runs until StopCanHarvestAnim kills it.
void MergeTile::PlayCanHarvestAnim() {
  if (isPlayCanHarvestAnim) {
    return;
  }
  isPlayCanHarvestAnim = true;
  canHarvestSeq.Kill();
  Node& dish = dishImg->GetNode();
  dish.SetLocalScale(1.0f);
  canHarvestSeq = Tweens::Scale(dish, 0.9f, CAN_HARVEST_SCALE_TIME).SetLoops(-1, true).SetEase(Ease::IN_OUT_SINE);
}

void MergeTile::StopCanHarvestAnim() {
  if (!isPlayCanHarvestAnim) {
    return;
  }
  isPlayCanHarvestAnim = false;
  canHarvestSeq.Kill();
  // The pulse can be cut off at any point of its swing, so the scale is set back to 1.
  dishImg->GetNode().SetLocalScale(1.0f);
}

// Fades the listed pictures and labels only; the level badge, the production bar and the buy tip
// keep their own alpha.
void MergeTile::UpdateColorAlpha(float colorAlpha) {
  for (Image* image : {bgImg.Get(), dishImg.Get(), progressFullImg.Get(), progressCompleteImg.Get()}) {
    image->SetColorAlpha(colorAlpha);
  }
  for (LocalizationText* text : {unlockCoinTxt.Get(), unlockLevelDescTxt.Get(), unlockLevelNumTxt.Get()}) {
    text->SetColorAlpha(colorAlpha);
  }
}

bool MergeTile::CanPutNormalDish() const { return data && data->CanPutNormalDish(); }

bool MergeTile::CanPutSpecialDish(const MergeTile* fromMergeTile) const {
  return data && data->CanPutSpecialDish(fromMergeTile != nullptr ? fromMergeTile->data.get() : nullptr);
}

void MergeTile::Build() {
  if (!data || !data->dishData) {
    return;
  }
  AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::FINISH_SPECIAL_DISH_BUILD,
                                      "dishId_" + std::to_string(data->dishData->id));
  data->Build();
}

glm::vec2 MergeTile::DragTargetWorldPos() const {
  const glm::vec3 at = dishImg->GetNode().WorldPosition();
  return {at.x, at.y};
}

// -- Taps --

bool MergeTile::CanClick() const {
  // The test uses the numbers of the states, so renumbering TileStateEnum changes which tiles
  // answer a tap. The switch in OnPointerClick has to stay in step with this range, since its
  // default branch opens the tile window for whatever else passes.
  const int s = N(State());
  return s == 3 || s == 4 || (s >= 7 && s <= 10);
}

void MergeTile::OnPointerClick(PointerEvent&) {
  Log::Info("on click");
  if (!data || !CanClick() || isDragging) {
    return;
  }
  const TileConfig* config = data->config;
  const int unlockCoin = config != nullptr ? config->unlockCoin : 0;
  UserSvr* user = UserSvr::INSTANCE;
  switch (data->state) {
    case TileStateEnum::CAN_UNLOCK:
      if (config != nullptr && config->unlockType == TileUnlockType::WATCH_AD) {
        UnlockByAd();
        return;
      }
      // The first tap only checks the balance and spends nothing. The coins are taken by
      // ReduceCoin on the second tap, which can still fail if the balance fell in between.
      if (user != nullptr && user->GetCoin() >= unlockCoin) {
        Log::Info("click: {0}->{1}", N(data->state), N(TileStateEnum::CAN_UNLOCK_CLICK_ONCE));
        UpdateDataRefresh(TileStateEnum::CAN_UNLOCK_CLICK_ONCE, nullptr);
        if (RefreshMgr::INSTANCE != nullptr) {
          // Takes the tile back to CAN_UNLOCK when no second tap comes within a second. The state
          // is tested again because the tile may have been unlocked meanwhile, and passing this as
          // the owner lets OnDestroy cancel the delay.
          RefreshMgr::INSTANCE->DelayDo(
              CLICK_ONCE_SECONDS,
              [this] {
                if (data && data->state == TileStateEnum::CAN_UNLOCK_CLICK_ONCE) {
                  Log::Info("change back to can unlock from click once");
                  UpdateDataRefresh(TileStateEnum::CAN_UNLOCK, nullptr);
                }
              },
              this);
        }
      } else {
        CoinShortage();
      }
      return;
    case TileStateEnum::CAN_UNLOCK_CLICK_ONCE:
      if (user != nullptr && user->ReduceCoin(unlockCoin)) {
        Unlock();
      } else {
        CoinShortage();
      }
      return;
    default:
      if (WindowMgr::INSTANCE != nullptr) {
        WindowMgr::INSTANCE->ShowTileWindow(data, this);
      }
      return;
  }
}

// Payment or the watched video is settled by the caller. The record is already UNLOCK when
// ON_UNLOCK is raised, so listeners read the new state.
void MergeTile::Unlock() {
  AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::UNLOCK_TILE, "");
  Log::Info("click: {0}->{1}", N(data->state), N(TileStateEnum::UNLOCK));
  UpdateDataRefresh(TileStateEnum::UNLOCK, nullptr);
  BoardFx::PlayUnlockPop(GetNode());
  if (EffectMgr::INSTANCE != nullptr) {
    EffectMgr::INSTANCE->PlayClickLightRemoveFx(glm::vec2(GetNode().WorldPosition()));
  }
  TileEventHolder::ON_UNLOCK.Raise(data);
}

void MergeTile::UnlockByAd() {
  if (SdkMgr::INSTANCE == nullptr) {
    return;
  }
  // The result may arrive after the tile is gone, so the callback holds a Handle it can test
  // rather than this.
  Handle<MergeTile> self(this);
  SdkMgr::INSTANCE->ShowRewardAd(UNLOCK_AD, [self](AdResultEnum result) {
    // Only a video watched to its end opens the tile, and only a tile still waiting for it.
    if (result != AdResultEnum::PLAY_SUCCESS || !self || !self->data ||
        self->data->state != TileStateEnum::CAN_UNLOCK) {
      return;
    }
    Log::Info("play ad success, unlock tile");
    self->Unlock();
  });
}

void MergeTile::CoinShortage() {
  if (WindowMgr::INSTANCE != nullptr) {
    WindowMgr::INSTANCE->ShowCoinNotEnoughToastAndWindow();
  }
}

// -- Dragging --

bool MergeTile::CanDrag() const { return TileStateUtil::IsDish(State()) && Dish() != nullptr; }

void MergeTile::OnBeginDrag(PointerEvent& event) {
  Log::Info(".merge tile. id:{0}, on begin drag, isDragging:{1}, canDrag:{2}", data ? data->id : -1, isDragging,
            CanDrag());
  if (isDragging || !CanDrag() || DragTileParent::INSTANCE == nullptr) {
    return;
  }
  // Resets the scale to 1 before the picture changes parent and LIFT_SCALE is applied.
  StopCanHarvestAnim();
  isDragging = true;
  draggedDish = data->dishData;
  Node& picture = dishImg->GetNode();
  originSiblingIndex = picture.SiblingIndex();
  picture.SetParent(&DragTileParent::INSTANCE->GetNode(), true);
  picture.SetSiblingIndex(DragTileParent::INSTANCE->GetNode().ChildCount() - 1);
  // Measured from the point of the press, not the present pointer, so the picture keeps the
  // distance at which it was grabbed. A picture at (300, 400) pressed at (310, 390) gives (-10,
  // 10), and a pointer at (500, 390) then puts it at (490, 400).
  diffWorldPos = glm::vec2(picture.WorldPosition()) - event.pressPosition;
  picture.SetLocalScale(LIFT_SCALE);
  TileEventHolder::ON_TILE_DRAG_BEGIN.Raise(data);
  FollowPointer(event);
}

void MergeTile::FollowPointer(const PointerEvent& event) {
  dishImg->GetNode().SetWorldPosition(event.position + diffWorldPos);
}

void MergeTile::OnDrag(PointerEvent& event) {
  // If the tile loses its dish during the drag, the picture stops following and no more drag
  // events are raised, but isDragging stays set so that OnEndDrag can still clean up.
  if (!isDragging || !CanDrag()) {
    return;
  }
  FollowPointer(event);
  DragPos pos;
  pos.UpdateData(event);
  TileEventHolder::ON_TILE_DRAG.Raise(*this, pos);
}

void MergeTile::PutPictureBack() {
  Node& picture = dishImg->GetNode();
  picture.SetLocalScale(1.0f);
  picture.SetParent(&GetNode(), true);
  // The old index restores the drawing order among the tile's children. The picture is already a
  // child again, so the count is at least 1 and the subtraction cannot wrap; the minimum covers a
  // tile that has fewer children than before.
  picture.SetSiblingIndex(std::min(originSiblingIndex, GetNode().ChildCount() - 1));
}

void MergeTile::OnEndDrag(PointerEvent& event) {
  Log::Info(".merge tile. id:{0}, on end drag, isDragging:{1}, canDrag:{2}", data ? data->id : -1, isDragging,
            CanDrag());
  if (!isDragging) {
    return;
  }
  // Has to run while isDragging is still true, or OnDrag would return at once and the picture and
  // the listeners would miss the last pointer position.
  OnDrag(event);
  isDragging = false;
  PutPictureBack();
  std::shared_ptr<DishData> lifted = std::move(draggedDish);
  draggedDish.reset();
  // The dish left the tile while the finger held its picture (a sale, a one-click merge, a dish moved in):
  // nothing is dropped, the picture goes home and the drag still ends.
  if (!CanDrag() || Dish() != lifted) {
    Log::Info("the lifted dish left tile {0}", data ? data->id : -1);
    MoveToOrigin();
    TileEventHolder::ON_TILE_DRAG_END.Raise(data);
    return;
  }
  // The drop point is that of the picture, not the finger, and is read before any branch moves the
  // picture home. The sale area is tested first, then the unlocked conveyor, then the tiles, so an
  // earlier one wins where they overlap.
  const glm::vec2 p = DragTargetWorldPos();
  MergeTileMgr* mgr = MergeTileMgr::INSTANCE;
  MergeTile* target = mgr != nullptr ? mgr->FindTileByWorldPos(p) : nullptr;
  if (DeleteArea::INSTANCE != nullptr && DeleteArea::INSTANCE->IsOnAreaByWorldPos(p)) {
    TryMoveToDeleteArea();
  } else if (ConveyorTileMgr::INSTANCE != nullptr && ConveyorTileMgr::INSTANCE->IsUnlock() &&
             ConveyorTileMgr::INSTANCE->IsWorldPosOnConveyorArea(p)) {
    TryMoveToConveyor();
  } else if (target == nullptr || target == this) {  // NOLINT(bugprone-branch-clone): before the tile rules
    MoveToOrigin();
  } else if (CanMoveTo(*target)) {
    MoveToTile(*target);
  } else if (CanMergeWith(*target)) {
    MergeToTile(*target);
  } else if (CanSwapWith(*target)) {
    SwapWithTile(*target);
  } else {
    MoveToOrigin();
  }
  // Raised after the records have changed. Together with the early return above, each drag that
  // ends here raises the end event once, whatever the drop led to.
  TileEventHolder::ON_TILE_DRAG_END.Raise(data);
}

bool MergeTile::CanMoveTo(const MergeTile& target) const {
  // A tutorial may keep dishes to the tiles it points at.
  if (GameTutorial::instance != nullptr && !GameTutorial::instance->CanDropOn(target)) {
    return false;
  }
  const TileStateEnum state = State();
  if (TileStateUtil::IsNormalDish(state)) {
    return target.CanPutNormalDish();
  }
  if (TileStateUtil::IsSpecialDishMaster(state)) {
    return target.CanPutSpecialDish(this);
  }
  return false;
}

bool MergeTile::CanMergeWith(const MergeTile& target) const {
  return State() == TileStateEnum::NORMAL_DISH_PRODUCING && target.State() == TileStateEnum::NORMAL_DISH_PRODUCING &&
         Dish() && target.Dish() && Dish()->CanMergeWith(*target.Dish());
}

// Pairs that could merge are left out. If such a pair got past CanMoveTo and one dish is not yet
// producing, CanMergeWith refuses it as well, and the picture goes home.
bool MergeTile::CanSwapWith(const MergeTile& target) const {
  return TileStateUtil::IsNormalDish(State()) && TileStateUtil::IsNormalDish(target.State()) && Dish() &&
         target.Dish() && !Dish()->CanMergeWith(*target.Dish());
}

bool MergeTile::CanMoveToConveyor() const { return TileStateUtil::IsDishProducing(State()); }

// Works in the tile's local coordinates, so PutPictureBack has to come first. The home point must
// match the one in UpdatePosAndSize, or the next Refresh would shift the picture. Within one unit
// of home it is placed directly, without a tween.
void MergeTile::MoveToOrigin() {
  Log::Info("move to origin");
  Node& picture = dishImg->GetNode();
  const glm::vec2 from = glm::vec2(picture.LocalPosition());
  const glm::vec2 home(0.0f, 8.0f);
  if (glm::length(from - home) > 1.0f) {
    Tweens::Move(picture, home, 0.15f).SetEase(Ease::OUT_QUAD);
  } else {
    picture.SetLocalPosition(home);
  }
}

// State and dish are copied before this tile is emptied; the copied pointer keeps the dish alive
// until the target takes it.
void MergeTile::MoveToTile(MergeTile& target) {
  Log::Info("move to: {0}", target.data->id);
  const TileStateEnum state = data->state;
  std::shared_ptr<DishData> dish = data->dishData;
  UpdateDataRefresh(TileStateEnum::UNLOCK, nullptr);
  target.UpdateDataRefresh(state, dish);
  BoardFx::PlayDropSettle(target.dishImg->GetNode());
}

void MergeTile::MergeToTile(MergeTile& target) {
  Log::Info("merge to: {0}", target.data->id);
  if (AudioMgr::INSTANCE != nullptr) {
    AudioMgr::INSTANCE->PlayEffectSound(EffectSoundEnum::Synthesis, 1.0f);
  }
  // The target needs this tile's dish for the harvest, so this tile is emptied only afterwards.
  // CanMergeWith has already made sure that both dishes exist.
  target.LevelUpByMerge(*data);
  if (target.data->dishData) {
    AnalysisMgr::SendGameOperationEventById(Analysis::GameOperationEvent::MERGE_DISH,
                                            std::to_string(target.data->dishData->id),
                                            "lv" + std::to_string(target.data->dishData->level));
  }
  UpdateDataRefresh(TileStateEnum::UNLOCK, nullptr);
}

void MergeTile::SwapWithTile(MergeTile& target) {
  Log::Info("swap with: {0}", target.data->id);
  // The target's state and dish are saved first, because the next update overwrites them with this
  // tile's.
  const TileStateEnum targetState = target.data->state;
  std::shared_ptr<DishData> targetDish = target.data->dishData;
  target.UpdateDataRefresh(data->state, data->dishData);
  UpdateDataRefresh(targetState, targetDish);
  BoardFx::PlayDropSettle(target.dishImg->GetNode());
  BoardFx::PlayDropSettle(dishImg->GetNode());
}

void MergeTile::LevelUpByMerge(TileData& anotherTileData) {
  if (!data || !data->dishData || !anotherTileData.dishData) {
    Log::Error("merge without two dishes");
    return;
  }
  DishInventoryData harvested(data->dishData->id);
  if (DishSvr::INSTANCE != nullptr) {
    // The harvest runs before the level is raised, so it sees both dishes as they were before the
    // merge. The flying dishes below are drawn after it and use the new level.
    harvested = DishSvr::INSTANCE->HarvestByNormalDishMerge(*data->dishData, *anotherTileData.dishData);
  }
  data->LevelUpByMerge();
  Refresh();
  BoardFx::PlayMerge(GetNode(), dishImg->GetNode());
  if (harvested.num > 0) {
    BoardFx::PlayDishFly(GetNode(), data->dishData->Config(), data->dishData->level, harvested.num);
    if (EffectMgr::INSTANCE != nullptr) {
      EffectMgr::INSTANCE->PlayHarvestViewRemoveFx(harvested);
    }
  }
}

// Reached from OnEndDrag once the conveyor manager is known to exist, so it is used here without a
// null check. Dishes that are not producing go home. This tile is emptied only after AddDish has
// accepted the dish, so a refusal leaves it where it was.
void MergeTile::TryMoveToConveyor() {
  if (!CanMoveToConveyor()) {
    Log::Info("can NOT move to conveyor, show msg");
    MoveToOrigin();
    return;
  }
  if (ConveyorTileMgr::INSTANCE->AddDish(data->state, data->dishData)) {
    Log::Info("move to conveyor SUCCESS");
    UpdateDataRefresh(TileStateEnum::UNLOCK, nullptr);
    if (MergeTileMgr::INSTANCE != nullptr) {
      MergeTileMgr::INSTANCE->ForEachTile([](MergeTile& tile) { tile.Refresh(); });
    }
    TileEventHolder::ON_MOVE_FROM_MERGE_TO_CONVEYOR.Raise(data);
  } else {
    Log::Info("move to conveyor FAIL");
    MoveToOrigin();
  }
}

void MergeTile::TryMoveToDeleteArea() {
  Log::Info("try move to delete area");
  // The dish stays on its tile until the player confirms, so the picture goes home at once,
  // whether or not a window opens.
  MoveToOrigin();
  if (WindowMgr::INSTANCE == nullptr) {
    return;
  }
  auto* window = WindowMgr::INSTANCE->Show<SellDishConfirmWindow>();
  if (window == nullptr) {
    return;
  }
  // The callback shares ownership of the record and the dish, so the sale can finish even if this
  // tile is gone; the Handle serves only the position and the redraw. Holding the dish also keeps
  // it valid for ON_DELETE after the sale.
  std::shared_ptr<MergeTileData> tile = data;
  std::shared_ptr<DishData> dish = data->dishData;
  Handle<MergeTile> self(this);
  window->UpdateData(tile, dish, [self, tile, dish] {
    // Sells only what the window was opened for: the tile may have changed while it was open.
    if (tile->dishData != dish || !TileStateUtil::IsDish(tile->state)) {
      Log::Warning("tile {0} no longer holds the dish offered for sale", tile->id);
      return;
    }
    const glm::vec2 at = DeleteArea::INSTANCE != nullptr
                             ? DeleteArea::INSTANCE->Pos()
                             : glm::vec2(self ? self->DragTargetWorldPos() : glm::vec2(0.0f));
    // Sell acts on the record itself rather than through UpdateDataRefresh, so onChange is raised
    // here to tell its listeners.
    tile->Sell(at.x, at.y);
    tile->onChange.Raise(tile);
    if (self) {
      self->Refresh();
    }
    DishDataEventHolder::ON_DELETE.Raise(dish);
  });
}

}  // namespace lk
