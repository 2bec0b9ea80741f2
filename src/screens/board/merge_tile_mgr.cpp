/*
 * Builds the merge board's grid of tiles, ties it to the tile service's records and turns outside
 * events and calls into changes on single tiles. Init creates and places the tiles at once;
 * BindRecords then measures the layout, hands out the records, subscribes to events and installs
 * the callbacks through which other services reach the board. Searches for free tiles and dishes
 * run through ForEachTileAndFind, so row-major order decides which tile wins. Timed refreshes
 * redraw the tiles and feed the idle timer behind the merge hint, which dragging resets. OnDestroy
 * undoes what BindRecords set up.
 */
#include "screens/board/merge_tile_mgr.h"

#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "foundation/clock/refresh_mgr.h"
#include "foundation/events/refresh_event_holder.h"
#include "foundation/util/log.h"
#include "presentation/events/tile_event_holder.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/media/object_mgr.h"
#include "presentation/ui/drag_pos.h"
#include "presentation/ui/window_mgr.h"
#include "rules/events/user_event_holder.h"
#include "rules/online/sdk/analysis_event.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/ports.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/model/dish_inventory_data.h"
#include "rules/records/model/tile_data.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/svr_links.h"
#include "rules/services/one_click_merge_svr.h"
#include "rules/services/tile_svr.h"
#include "screens/board/board_fx.h"
#include "screens/board/board_guide.h"
#include "screens/board/merge_tile.h"

namespace lk {

LK_REGISTER_COMPONENT(MergeTileMgr);

namespace {

constexpr int TILE_COUNT = MergeTileMgr::ROW_NUM * MergeTileMgr::COL_NUM;
// Highest level a dish may have and still take in another during the one-click merge: level 4 may,
// level 5 may not.
constexpr int ONE_CLICK_MERGE_MAX_SOURCE_LEVEL = 4;

}  // namespace

void MergeTileMgr::Bind(Binder& bind) { bind("tileParentTransform", tileParentTransform); }

void MergeTileMgr::OnDestroy() {
  RefreshEventHolder::ON_MAIN_REFRESH_UI.RemoveOwner(this);
  TileEventHolder::ON_TILE_DRAG.RemoveOwner(this);
  TileEventHolder::ON_TILE_DRAG_END.RemoveOwner(this);
  TileEventHolder::ON_TILE_DRAG_BEGIN.RemoveOwner(this);
  TileEventHolder::ON_UNLOCK.RemoveOwner(this);
  UserEventHolder::ON_LEVEL_CHANGE.RemoveOwner(this);
  // Also cancels the BindRecords call that Init may have queued for the next frame, which would
  // otherwise run on a destroyed board.
  if (RefreshMgr::INSTANCE != nullptr) {
    RefreshMgr::INSTANCE->StopDelaysOf(this);
  }
  // The callbacks are global, so only a board that installed them clears them. Both dish callbacks
  // capture this and would dangle if they outlived the board.
  if (bound) {
    RulesPorts::addDishToBoard = nullptr;
    RulesPorts::removeDishFromBoard = nullptr;
    SvrLinks::Get().playSellEffects = nullptr;
    SvrLinks::Get().reportDishSold = nullptr;
  }
}

void MergeTileMgr::Init() {
  CreateTileGroup();
  InitTilePos();
  if (RefreshMgr::INSTANCE != nullptr) {
    // Binding waits a frame because BindRecords reads world positions, which have to reflect the
    // layout. The owner argument lets OnDestroy cancel the wait.
    RefreshMgr::INSTANCE->NextFrameDo([this] { BindRecords(); }, this);
  } else {
    BindRecords();
  }
}

void MergeTileMgr::CreateTileGroup() {
  for (auto& row : tileGroup) {
    row.clear();
    for (int col = 0; col < COL_NUM; ++col) {
      MergeTile* tile =
          ObjectMgr::INSTANCE != nullptr ? ObjectMgr::INSTANCE->Get<MergeTile>(tileParentTransform.Get()) : nullptr;
      // A missing pool and a pool that yields no tile both end here. Stopping now keeps null out
      // of the grid, since InitTilePos and BindRecords dereference its tiles without a check.
      if (tile == nullptr) {
        throw std::runtime_error("the board's tiles cannot be made without their pool");
      }
      row.push_back(tile);
    }
  }
}

void MergeTileMgr::InitTilePos() {
  for (int r = 0; r < ROW_NUM; ++r) {
    for (int c = 0; c < COL_NUM; ++c) {
      // Centres the grid on the parent's origin: columns run from x = -305 to -305 + 5 * 122 =
      // 305, rows from y = 122 down to 122 - 2 * 122 = -122.
      const glm::vec2 pos(-305.0f + TILE_STEP * static_cast<float>(c), 122.0f - TILE_STEP * static_cast<float>(r));
      tileGroup[r][c]->InitPos(pos);
    }
  }
}

void MergeTileMgr::BindRecords() {
  // Makes a second call harmless, for example a direct call followed by the one Init queued;
  // without it every event would be subscribed twice.
  if (bound) {
    return;
  }
  const glm::vec2 a(tileGroup[0][0]->GetNode().WorldPosition());
  const glm::vec2 b(tileGroup[1][1]->GetNode().WorldPosition());
  // Half the diagonal step between two tiles, which leads from a tile's centre to the centre of
  // the 2 x 2 block it heads. In layout units that is (61, -61); it is measured in world space so
  // that any scaling of the canvas is included.
  diffPosBetweenNormalTileAndSpecialTile = (a + b) / 2.0f - a;
  InitTileData();
  RefreshEventHolder::ON_MAIN_REFRESH_UI.Add(this, &MergeTileMgr::OnEachRefresh);
  TileEventHolder::ON_TILE_DRAG.Add(this, &MergeTileMgr::OnTileDrag);
  TileEventHolder::ON_TILE_DRAG_END.Add(this, &MergeTileMgr::OnTileDragEnd);
  TileEventHolder::ON_TILE_DRAG_BEGIN.Add(this, &MergeTileMgr::OnTileDragBegin);
  TileEventHolder::ON_UNLOCK.Add(this, &MergeTileMgr::OnTileUnlock);
  UserEventHolder::ON_LEVEL_CHANGE.Add(this, &MergeTileMgr::OnLevelChange);
  // A sale anywhere (board, belt, a dish window) throws its coins from where it happened and counts once.
  SvrLinks::Get().playSellEffects = [](float x, float y, int dishId, const DishInventoryData& harvested) {
    if (EffectMgr::INSTANCE != nullptr) {
      EffectMgr::INSTANCE->PlayCoinFlyToBar(glm::vec2(x, y), EffectMgr::kCoinIcons, SortingLayerEnum::UI_EFFECT);
      // Coins fly for every sale, but the portion effect needs something to show: num 3 plays it
      // for three portions, num 0 leaves just the coins. The effect gets a fresh record holding
      // only the dish id and the count.
      if (harvested.num > 0) {
        DishInventoryData shown(dishId);
        shown.num = harvested.num;
        EffectMgr::INSTANCE->PlayHarvestViewRemoveFx(shown);
      }
    }
  };
  SvrLinks::Get().reportDishSold = [](int dishId) {
    AnalysisMgr::SendGameOperationEventById(Analysis::GameOperationEvent::SELL_DISH, std::to_string(dishId), "");
  };
  // The port returns nothing, so its caller doesn't learn whether a free tile was found;
  // AddNormalDish and AddSpecialDish tell the player through a window instead.
  RulesPorts::addDishToBoard = [this](const DishConfig& row, int level) { AddDish(row, level); };
  RulesPorts::removeDishFromBoard = [this](const DishConfig& row, int level) { return RemoveDish(row, level); };
  bound = true;
}

void MergeTileMgr::InitTileData() {
  if (TileSvr::INSTANCE == nullptr) {
    Log::Error("the tile service is not running: the board stays empty");
    return;
  }
  const auto& list = TileSvr::INSTANCE->GetMergeTileList();
  // A wrong count is logged but not fatal. The loop below stops at the shorter of the two, and
  // tiles left without a record are skipped by ForEachTile.
  if (static_cast<int>(list.size()) != TILE_COUNT) {
    Log::Error("tile data list.count:{0}, expect.count:{1}", list.size(), TILE_COUNT);
  }
  for (int k = 0; k < TILE_COUNT && k < static_cast<int>(list.size()); ++k) {
    // Row-major mapping with six columns: record 8 goes to row 8 / 6 = 1, column 8 % 6 = 2.
    tileGroup[k / COL_NUM][k % COL_NUM]->InitData(list[static_cast<std::size_t>(k)]);
  }
  // Drawing is a separate pass, so no tile is refreshed while later ones still lack their records.
  ForEachTile([](MergeTile& tile) { tile.Refresh(); });
}

// Visits tiles row by row and passes over those without a record, so an action may use tile.Data()
// unchecked. Before InitTileData has run it visits nothing.
void MergeTileMgr::ForEachTile(const std::function<void(MergeTile&)>& action) const {
  for (const auto& row : tileGroup) {
    for (MergeTile* tile : row) {
      if (tile != nullptr && tile->Data()) {
        action(*tile);
      }
    }
  }
}

// Same order and filter as ForEachTile, but stops at the first tile that passes the test; null
// means none did.
MergeTile* MergeTileMgr::ForEachTileAndFind(const std::function<bool(MergeTile&)>& test) const {
  for (const auto& row : tileGroup) {
    for (MergeTile* tile : row) {
      if (tile != nullptr && tile->Data() && test(*tile)) {
        return tile;
      }
    }
  }
  return nullptr;
}

// -- Queries --

MergeTile* MergeTileMgr::FindTileByWorldPos(glm::vec2 worldPos) const {
  MergeTile* best = nullptr;
  float bestDistance = FIND_TILE_DISTANCE;
  ForEachTile([&](MergeTile& tile) {
    glm::vec2 centre(tile.GetNode().WorldPosition());
    const float distance = glm::length(centre - worldPos);
    // The limit itself still counts, so a tile exactly FIND_TILE_DISTANCE away can be found. Once
    // there is a candidate only a strictly nearer tile replaces it, and on a tie the earlier one
    // stays.
    if (distance <= bestDistance && (best == nullptr || distance < bestDistance)) {
      best = &tile;
      bestDistance = distance;
    }
  });
  return best;
}

MergeTile* MergeTileMgr::FindTileByIndex(int rowIndex, int colIndex) const {
  // The row is checked first because it indexes the array. The column is checked against the row's
  // real size, so a grid that hasn't been created yet gives null rather than an out-of-range read.
  if (rowIndex < 0 || rowIndex >= ROW_NUM || colIndex < 0 ||
      colIndex >= static_cast<int>(tileGroup[static_cast<std::size_t>(rowIndex)].size())) {
    return nullptr;
  }
  return tileGroup[static_cast<std::size_t>(rowIndex)][static_cast<std::size_t>(colIndex)];
}

MergeTile* MergeTileMgr::FindTileById(int id) const {
  return ForEachTileAndFind([id](MergeTile& tile) { return tile.Data()->id == id; });
}

const std::vector<MergeTile*>& MergeTileMgr::GetRowAt(int row) const {
  if (row < 0 || row >= ROW_NUM) {
    Log::Warning("row:{0} >= row num:{1}", row, ROW_NUM);
    // A reference has to be returned, so a row outside 0 to 2 falls back to the top row. Callers
    // get no sign of this beyond the log.
    return tileGroup[0];
  }
  return tileGroup[static_cast<std::size_t>(row)];
}

MergeTile* MergeTileMgr::FindEmptyTileForDish(const DishConfig& dishConfig) const {
  return dishConfig.type == DishTypeEnum::NORMAL ? FindEmptyTileForNormalDish() : FindEmptyTileForSpecialDish();
}

MergeTile* MergeTileMgr::FindEmptyTileForNormalDish() const {
  return ForEachTileAndFind([](MergeTile& tile) { return tile.CanPutNormalDish(); });
}

MergeTile* MergeTileMgr::FindEmptyTileForSpecialDish() const {
  // The null argument means no particular dish is being moved; the test asks only about the room
  // at this tile.
  return ForEachTileAndFind([](MergeTile& tile) { return tile.CanPutSpecialDish(nullptr); });
}

MergeTile* MergeTileMgr::FindFirstCanUnlockTile() const {
  return ForEachTileAndFind([](MergeTile& tile) { return tile.State() == TileStateEnum::CAN_UNLOCK; });
}

// Picks the spot for the "no room" message of a special dish: the centre of the 2 x 2 block that
// comes closest to having space.
glm::vec2 MergeTileMgr::FindWorldPosToShowSpecialDishInsufficientSpace() const {
  MergeTile* best = nullptr;
  int bestCount = -1;
  // The last row and column are left out because a block headed there would leave the board. That
  // leaves 2 * 5 = 10 possible heads.
  for (int r = 0; r < ROW_NUM - 1; ++r) {
    for (int c = 0; c < COL_NUM - 1; ++c) {
      MergeTile* tile = tileGroup[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (tile == nullptr || !tile->Data()) {
        continue;
      }
      const int count = tile->Data()->EmptyCount();
      // Starting from -1 lets a block with no empty tile still be chosen, so a full board also
      // gives a position. Equal counts keep the earlier block.
      if (count > bestCount) {
        best = tile;
        bestCount = count;
      }
    }
  }
  if (best == nullptr) {
    Log::Error("should never happen!");
    best = tileGroup[0][0];
  }
  const glm::vec2 at(best->GetNode().WorldPosition());
  // A special dish's master tile gives its own position unshifted; any other tile is moved by the
  // offset to the middle of its block.
  return TileStateUtil::IsSpecialDishMaster(best->State()) ? at : at + diffPosBetweenNormalTileAndSpecialTile;
}

// -- Placing and removing --

MergeTile* MergeTileMgr::AddDish(const DishConfig& dishConfig, int level) {
  return dishConfig.type == DishTypeEnum::NORMAL ? AddNormalDish(dishConfig, level) : AddSpecialDish(dishConfig, level);
}

MergeTile* MergeTileMgr::AddNormalDish(const DishConfig& dishConfig, int level) {
  MergeTile* tile = FindEmptyTileForNormalDish();
  if (tile == nullptr) {
    if (WindowMgr::INSTANCE != nullptr) {
      WindowMgr::INSTANCE->ShowBuildDishTileForNormalNotEnough();
    }
    return nullptr;
  }
  // Level 0 means the dish must still be built, so it starts in the building state; any other
  // level starts producing straight away.
  tile->UpdateDataRefresh(level == 0 ? TileStateEnum::NORMAL_DISH_BUILDING : TileStateEnum::NORMAL_DISH_PRODUCING,
                          std::make_shared<DishData>(&dishConfig, level));
  return tile;
}

MergeTile* MergeTileMgr::AddSpecialDish(const DishConfig& dishConfig, int level) {
  MergeTile* tile = FindEmptyTileForSpecialDish();
  if (tile == nullptr) {
    if (WindowMgr::INSTANCE != nullptr) {
      WindowMgr::INSTANCE->ShowBuildDishTileForSpecialNotEnough();
    }
    return nullptr;
  }
  tile->UpdateDataRefresh(
      level == 0 ? TileStateEnum::SPECIAL_DISH_MASTER_BUILDING : TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING,
      std::make_shared<DishData>(&dishConfig, level));
  // A special dish covers neighbouring tiles as well, so the whole board is redrawn, not just the
  // master tile.
  ForEachTile([](MergeTile& other) { other.Refresh(); });
  return tile;
}

bool MergeTileMgr::RemoveDish(const DishConfig& dishConfig, int level) {
  // Both id and level must match, and the first such tile in row-major order is taken. Equal
  // dishes are interchangeable here, so the caller can't choose which one goes.
  MergeTile* tile = ForEachTileAndFind([&](MergeTile& candidate) {
    const auto& dish = candidate.Dish();
    return TileStateUtil::IsDish(candidate.State()) && dish && dish->id == dishConfig.id && dish->level == level;
  });
  if (tile == nullptr) {
    Log::Warning("can't find expect dish id:{0}, level:{1}", dishConfig.id, level);
    return false;
  }
  Log::Info("remove dish:{0}", tile->Data()->id);
  // Has to be read before the update, which replaces the state with UNLOCK; afterwards nothing
  // would tell that a special dish stood here and its neighbours need redrawing.
  const bool special = TileStateUtil::IsSpecialDishMaster(tile->State());
  tile->UpdateDataRefresh(TileStateEnum::UNLOCK, nullptr);
  if (special) {
    ForEachTile([](MergeTile& other) { other.Refresh(); });
  }
  return true;
}

void MergeTileMgr::AddNormalDishOn(int row, int col, const DishConfig& dishConfig, int dishLevel) {
  // Special dishes are turned away because this path fills one tile and doesn't look at the rest
  // of a 2 x 2 block.
  if (dishConfig.type != DishTypeEnum::NORMAL) {
    Log::Warning("dishConfig:{0} is NOT NORMAL", dishConfig.id);
    return;
  }
  MergeTile* tile = FindTileByIndex(row, col);
  if (tile == nullptr) {
    Log::Warning("no tile at ({0}, {1})", row, col);
    return;
  }
  if (tile->State() != TileStateEnum::UNLOCK) {
    Log::Warning("tile:{0} is NOT UNLOCK", tile->Data()->id);
  }
  tile->UpdateDataRefresh(dishLevel == 0 ? TileStateEnum::NORMAL_DISH_BUILDING : TileStateEnum::NORMAL_DISH_PRODUCING,
                          std::make_shared<DishData>(&dishConfig, dishLevel));
}

MergeTile* MergeTileMgr::FindFirstNormalDishAtRowOrAddOne(int row) {
  for (MergeTile* tile : GetRowAt(row)) {
    if (tile->State() == TileStateEnum::NORMAL_DISH_PRODUCING) {
      return tile;
    }
  }
  // The search covers the whole board, so the tile returned may lie on a different row from the
  // one asked for.
  MergeTile* empty = FindEmptyTileForNormalDish();
  if (empty == nullptr || DishConfigMgr::INSTANCE == nullptr) {
    Log::Warning("no free tile for a dish on row {0}", row);
    return nullptr;
  }
  const auto& rows = DishConfigMgr::INSTANCE->GetDishConfigList(DishTypeEnum::NORMAL);
  if (rows.empty()) {
    return nullptr;
  }
  empty->UpdateDataRefresh(TileStateEnum::NORMAL_DISH_PRODUCING, std::make_shared<DishData>(&rows.front(), 3));
  return empty;
}

// -- One-click merge --

void MergeTileMgr::OneClickMerge() {
  if (OneClickMergeSvr::INSTANCE == nullptr || !OneClickMergeSvr::INSTANCE->IsCountDowning()) {
    return;
  }
  std::vector<MergeTile*> resultList;
  // Passes repeat until one finds no pair, because a merged dish may now match a tile that the
  // walk had already gone past.
  while (DoMerge(resultList)) {
  }
  // Dishes move only after merging has ended, so the walk in DoMerge never has a dish shifted
  // under it.
  MoveForward(resultList);
}

bool MergeTileMgr::DoMerge(std::vector<MergeTile*>& resultList) {
  Log::Info("-----------do merge---------");
  bool merged = false;
  ForEachTile([&](MergeTile& a) {
    ForEachTile([&](MergeTile& b) {
      // Everything is tested again for each pair, since an earlier merge in the same walk may have
      // raised a's level or emptied either tile. The null checks come before the dishes are
      // compared.
      if (&a == &b || !TileStateUtil::CanOneClickMerge(a.State()) || !TileStateUtil::CanOneClickMerge(b.State()) ||
          !a.Dish() || !b.Dish() || a.Dish()->level > ONE_CLICK_MERGE_MAX_SOURCE_LEVEL ||
          !a.Dish()->CanMergeWith(*b.Dish())) {
        return;
      }
      Log::Info("find merge:{0}, {1}", a.Data()->id, b.Data()->id);
      // b's record is read here, so b may be cleared only afterwards.
      a.LevelUpByMerge(*b.Data());
      b.UpdateDataRefresh(TileStateEnum::UNLOCK, nullptr);
      // One tile can take in several dishes, yet is listed once.
      if (std::find(resultList.begin(), resultList.end(), &a) == resultList.end()) {
        resultList.push_back(&a);
      }
      // b may itself be the result of an earlier merge. It holds no dish now, so it must not be
      // moved later.
      std::erase(resultList, &b);
      merged = true;
    });
  });
  return merged;
}

void MergeTileMgr::MoveForward(const std::vector<MergeTile*>& resultList) {
  for (MergeTile* result : resultList) {
    if (!result->Dish()) {
      continue;
    }
    MergeTile* empty = FindEmptyTileForDish(result->Dish()->Config());
    // A dish moves only towards a lower tile id: from tile 9 it goes to a free tile 4, but stays
    // put if the first free tile is 12. The free tile is looked up anew each time, as earlier
    // moves change what is free.
    if (empty != nullptr && empty->Data()->id < result->Data()->id) {
      Log::Info("swap: {0}->{1}", result->Data()->id, empty->Data()->id);
      const TileStateEnum state = result->State();
      // State and dish are saved before the old tile is cleared. The copied shared pointer keeps
      // the dish alive between leaving one tile and entering the other.
      std::shared_ptr<DishData> dish = result->Dish();
      result->UpdateDataRefresh(TileStateEnum::UNLOCK, nullptr);
      empty->UpdateDataRefresh(state, dish);
    }
  }
}

// -- Feedback --

void MergeTileMgr::DoHarvestAnim() {
  ForEachTile([](MergeTile& tile) {
    // Reads productNum without changing it, so this has to run before the portions are collected;
    // a dish already emptied shows no icon.
    if (TileStateUtil::IsDishProducing(tile.State()) && tile.Dish() && tile.Dish()->productNum > 0) {
      Log::Info("tile:{0}", tile.Data()->id);
      BoardFx::PlayDishFly(tile.GetNode(), tile.Dish()->Config(), tile.Dish()->level, tile.Dish()->productNum);
    }
  });
}

void MergeTileMgr::OnEachRefresh(int ms) {
  ForEachTile([](MergeTile& tile) { tile.Refresh(); });
  CheckMergeAnim(ms);
}

// -- Hints for a new player --

void MergeTileMgr::CheckMergeAnim(int ms) {
  // Players above HINT_MAX_LEVEL leave before the timer is touched, so it counts only while the
  // hint can be shown.
  if (UserSvr::INSTANCE == nullptr || UserSvr::INSTANCE->GetLevel() > HINT_MAX_LEVEL) {
    return;
  }
  userNotOperationTime += ms;
  // While the finger plays, the only question is whether its pair still fits. If not, the reset
  // stops it and a full 15 seconds must pass before another hint.
  if (isPlayFingerDrag) {
    if (CheckShouldStopMergeAnim()) {
      ResetUserNotOperationTime();
    }
    return;
  }
  if (userNotOperationTime < IDLE_HINT_MS) {
    return;
  }
  // If no pair exists the timer is not reset, so the search repeats on each refresh and the hint
  // starts as soon as a pair appears.
  FindCanMergeTile();
  if (tutorialMergeTileList.size() == 2 && !isPlayFingerDrag) {
    Log::Info("start finger drag");
    isPlayFingerDrag = true;
    if (BoardGuide::INSTANCE != nullptr) {
      BoardGuide::INSTANCE->PlaySoftTutorialFingerDragAnimBySpeed(
          glm::vec2(tutorialMergeTileList[0]->GetNode().WorldPosition()),
          glm::vec2(tutorialMergeTileList[1]->GetNode().WorldPosition()), HINT_FINGER_SPEED);
    }
  }
}

bool MergeTileMgr::CheckShouldStopMergeAnim() const {
  if (tutorialMergeTileList.size() != 2) {
    return false;
  }
  const MergeTile& first = *tutorialMergeTileList[0];
  const MergeTile& second = *tutorialMergeTileList[1];
  // The pair was chosen on an earlier refresh, so either dish may since have been sold, moved or
  // merged. Null dishes are ruled out before the comparison.
  return !TileStateUtil::IsDish(first.State()) || !TileStateUtil::IsDish(second.State()) || !first.Dish() ||
         !second.Dish() || !first.Dish()->CanMergeWith(*second.Dish());
}

void MergeTileMgr::FindCanMergeTile() {
  // Leaves the list either empty or with exactly two tiles, which is what CheckMergeAnim tests
  // for.
  tutorialMergeTileList.clear();
  ForEachTileAndFind([this](MergeTile& first) {
    if (first.State() != TileStateEnum::NORMAL_DISH_PRODUCING || !first.Dish()) {
      return false;
    }
    MergeTile* second = ForEachTileAndFind([&first](MergeTile& other) {
      return &other != &first && other.State() == TileStateEnum::NORMAL_DISH_PRODUCING && other.Dish() &&
             first.Dish()->CanMergeWith(*other.Dish());
    });
    if (second == nullptr) {
      return false;
    }
    tutorialMergeTileList = {&first, second};
    // Returning true serves only to end the outer walk at the first pair; its result is not used.
    return true;
  });
}

void MergeTileMgr::ResetUserNotOperationTime() {
  Log::Info("reset user not operation");
  isPlayFingerDrag = false;
  userNotOperationTime = 0;
  if (BoardGuide::INSTANCE != nullptr) {
    BoardGuide::INSTANCE->StopSoftTutorialFinger();
  }
}

void MergeTileMgr::OnTileDragBegin(const std::shared_ptr<MergeTileData>&) { ResetUserNotOperationTime(); }

void MergeTileMgr::OnLevelChange(int level) {
  if (level > HINT_MAX_LEVEL || BoardGuide::INSTANCE == nullptr) {
    return;
  }
  // The tip points at the first tile that can be unlocked; with none, nothing is shown.
  if (MergeTile* tile = FindFirstCanUnlockTile()) {
    BoardGuide::INSTANCE->ShowSoftUnlockTileTips(glm::vec2(tile->GetNode().WorldPosition()));
  }
}

void MergeTileMgr::OnTileUnlock(const std::shared_ptr<MergeTileData>&) {
  if (BoardGuide::INSTANCE != nullptr) {
    BoardGuide::INSTANCE->HideSoftUnlockTileTips();
  }
}

void MergeTileMgr::OnTileDrag(MergeTile& dragged, const DragPos&) {
  const auto& draggedDish = dragged.Dish();
  ForEachTile([&](MergeTile& tile) {
    // The dragged tile keeps its own alpha, as it is not a target for itself.
    if (&tile == &dragged) {
      return;
    }
    const bool canTake =
        TileStateUtil::IsDish(tile.State()) && tile.Dish() && draggedDish && tile.Dish()->CanMergeWith(*draggedDish);
    tile.UpdateColorAlpha(canTake ? 1.0f : DRAG_FADE_ALPHA);
  });
  // Runs after the fading so that the tile under the dish stands out at full strength even when it
  // can't merge.
  if (MergeTile* under = FindTileByWorldPos(dragged.DragTargetWorldPos())) {
    under->UpdateColorAlpha(1.0f);
  }
  // Repeated on every drag event, so a long drag never counts as idle time.
  ResetUserNotOperationTime();
}

void MergeTileMgr::OnTileDragEnd(const std::shared_ptr<MergeTileData>&) {
  // Undoes the fading on every tile with a record, whether or not the drop changed anything.
  ForEachTile([](MergeTile& tile) { tile.UpdateColorAlpha(1.0f); });
}

}  // namespace lk
