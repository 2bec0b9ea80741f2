/*
 * Turns game events into calls that show or hide the overlay's soft hints. The main refresh adds
 * up idle time and, once enough has passed, searches the board for a mergeable pair and plays the
 * finger between the two tiles; a tile drag or a pair that no longer fits starts the count again.
 * The harvest bubble is driven by finished dishes and the harvest button, which share one time
 * stamp, and the unlock bubble by level changes and tile unlocks. Init must run to connect all
 * this, and OnDestroy removes the same listeners.
 */
#include "screens/tutorial/soft_hint_driver.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/clock/wall_clock.h"
#include "foundation/events/refresh_event_holder.h"
#include "foundation/util/log.h"
#include "presentation/events/tile_event_holder.h"
#include "rules/events/dish_data_event_holder.h"
#include "rules/events/user_event_holder.h"
#include "rules/records/enums/tile_state_enum.h"
#include "rules/records/model/dish_data.h"
#include "rules/records/profile/user_svr.h"
#include "screens/board/harvest_button.h"
#include "screens/board/merge_tile.h"
#include "screens/board/merge_tile_mgr.h"
#include "screens/tutorial/game_tutorial.h"

namespace lk {

LK_REGISTER_COMPONENT(SoftHintDriver);

void SoftHintDriver::Init() {
  RefreshEventHolder::ON_MAIN_REFRESH_UI.Add(this, &SoftHintDriver::OnMainRefresh);
  TileEventHolder::ON_TILE_DRAG_BEGIN.Add(this, &SoftHintDriver::OnTileDragBegin);
  TileEventHolder::ON_UNLOCK.Add(this, &SoftHintDriver::OnTileUnlock);
  DishDataEventHolder::ON_PRODUCE_FINISH.Add(this, &SoftHintDriver::OnProduceFinish);
  UserEventHolder::ON_LEVEL_CHANGE.Add(this, &SoftHintDriver::OnLevelChange);
  // The button is looked up once, here. If it does not exist yet, harvesting is not heard, as
  // nothing tries again later.
  if (HarvestButton::INSTANCE != nullptr) {
    if (auto* button = HarvestButton::INSTANCE->GetNode().GetComponent<Button>()) {
      button->onClick.Add(this, &SoftHintDriver::OnHarvest);
    }
  }
}

void SoftHintDriver::OnDestroy() {
  RefreshEventHolder::ON_MAIN_REFRESH_UI.RemoveOwner(this);
  TileEventHolder::ON_TILE_DRAG_BEGIN.RemoveOwner(this);
  TileEventHolder::ON_UNLOCK.RemoveOwner(this);
  DishDataEventHolder::ON_PRODUCE_FINISH.RemoveOwner(this);
  UserEventHolder::ON_LEVEL_CHANGE.RemoveOwner(this);
  if (HarvestButton::INSTANCE != nullptr) {
    if (auto* button = HarvestButton::INSTANCE->GetNode().GetComponent<Button>()) {
      button->onClick.RemoveOwner(this);
    }
  }
}

// Without a user record the level counts as 1, which lies within HINT_MAX_LEVEL, so the hints stay
// enabled.
int SoftHintDriver::PlayerLevel() const { return UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1; }

bool SoftHintDriver::Mergeable(const MergeTile* a, const MergeTile* b) {
  // Both tiles must be producing a dish, and the dishes are tested for null before CanMergeWith
  // dereferences them. Null tiles are accepted and give false, so callers can pass lookups and
  // handles unchecked.
  return a != nullptr && b != nullptr && a->State() == TileStateEnum::NORMAL_DISH_PRODUCING &&
         b->State() == TileStateEnum::NORMAL_DISH_PRODUCING && a->Dish() && b->Dish() &&
         a->Dish()->CanMergeWith(*b->Dish());
}

bool SoftHintDriver::PairStillMergeable() const { return Mergeable(pairFrom.Get(), pairTo.Get()); }

void SoftHintDriver::ResetIdle() {
  idleMs = 0;
  pairFrom.Reset();
  pairTo.Reset();
  // The flag is copied before it is cleared, so that only a finger started by this driver is
  // stopped; a soft finger that something else is playing goes on.
  const bool ours = fingerShown;
  fingerShown = false;
  if (ours && GameTutorial::instance != nullptr && GameTutorial::instance->SoftFingerPlaying()) {
    Log::Info("reset user not operation");
    GameTutorial::instance->StopSoftTutorialFinger();
  }
}

void SoftHintDriver::OnMainRefresh(int ms) {
  GameTutorial* overlay = GameTutorial::instance;
  MergeTileMgr* board = MergeTileMgr::INSTANCE;
  if (overlay == nullptr || board == nullptr || PlayerLevel() > HINT_MAX_LEVEL) {
    return;
  }
  if (fingerShown) {
    // The finger stays up only while its pair can merge. Once a tile is gone or its dish has
    // changed, the count returns to zero and a new hint needs the full wait again.
    if (!PairStillMergeable()) {
      ResetIdle();
    }
    return;
  }
  if (overlay->SoftFingerPlaying()) {
    return;
  }
  idleMs += ms;
  // The comparison is strict, so refreshes of 1000 ms show the finger on the fifteenth: 14000 is
  // still too little, 15000 exceeds 14999.
  if (idleMs <= IDLE_MS) {
    return;
  }
  MergeTile* from = nullptr;
  MergeTile* to = nullptr;
  // Starting b after a tests each pair once and never a tile against itself. The break leaves only
  // the inner loop; the outer one ends because `to` is set. The pair with the lowest first id
  // wins.
  for (int a = 0; a < MergeTileMgr::ROW_NUM * MergeTileMgr::COL_NUM && to == nullptr; ++a) {
    MergeTile* first = board->FindTileById(a);
    for (int b = a + 1; b < MergeTileMgr::ROW_NUM * MergeTileMgr::COL_NUM; ++b) {
      MergeTile* second = board->FindTileById(b);
      if (Mergeable(first, second)) {
        from = first;
        to = second;
        break;
      }
    }
  }
  // The idle count is kept when no pair is found, so the search repeats at each refresh and the
  // finger appears as soon as a pair exists.
  if (to == nullptr) {
    return;
  }
  Log::Info("start finger drag");
  pairFrom = from;
  pairTo = to;
  fingerShown = true;
  // At 150 pixels a second, tiles 300 pixels apart are joined in two seconds.
  overlay->PlaySoftTutorialFingerDragAnimBySpeed(from->GetNode().WorldPosition(), to->GetNode().WorldPosition(),
                                                 FINGER_SPEED);
}

void SoftHintDriver::OnTileDragBegin(const std::shared_ptr<MergeTileData>&) { ResetIdle(); }

void SoftHintDriver::OnProduceFinish(const std::shared_ptr<DishData>&) {
  GameTutorial* overlay = GameTutorial::instance;
  if (overlay == nullptr || HarvestButton::INSTANCE == nullptr || PlayerLevel() > HINT_MAX_LEVEL) {
    return;
  }
  const std::int64_t now = WallClock::NowMs();
  // The flag tells "never shown" apart from a real time stamp, so the first finished dish is not
  // held back. After a stamp of 100000, a dish finished at 115000 is still skipped and one at
  // 115001 shows the bubble.
  if (harvestTipsEverChanged && now - harvestTipsChangedAt <= HARVEST_TIPS_GAP_MS) {
    return;
  }
  harvestTipsEverChanged = true;
  harvestTipsChangedAt = now;
  overlay->ShowSoftHarvestTips(HarvestButton::INSTANCE->GetNode().WorldPosition());
}

void SoftHintDriver::OnHarvest() {
  if (GameTutorial::instance == nullptr) {
    return;
  }
  // A harvest renews the stamp as well, so a dish that finishes just after it does not bring the
  // bubble straight back.
  harvestTipsEverChanged = true;
  harvestTipsChangedAt = WallClock::NowMs();
  GameTutorial::instance->HideSoftHarvestTips();
}

void SoftHintDriver::OnLevelChange(int level) {
  if (level > HINT_MAX_LEVEL || GameTutorial::instance == nullptr || MergeTileMgr::INSTANCE == nullptr) {
    return;
  }
  // The bubble needs a tile that can be opened now; when the board has none, the level change
  // shows nothing.
  if (MergeTile* tile = MergeTileMgr::INSTANCE->FindFirstCanUnlockTile()) {
    GameTutorial::instance->ShowSoftUnlockTileTips(tile->GetNode().WorldPosition());
  }
}

// Any unlock hides the bubble, whichever tile was opened and whatever the level.
void SoftHintDriver::OnTileUnlock(const std::shared_ptr<MergeTileData>&) {
  if (GameTutorial::instance != nullptr) {
    GameTutorial::instance->HideSoftUnlockTileTips();
  }
}

}  // namespace lk
