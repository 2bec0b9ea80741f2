/*
 * Runs the rules of single board and belt tiles: a tick counts down a build or advances
 * production, level-ups and sales act on the dish held, and a board tile keeps its two-by-two
 * block in step with a special dish. The tile's state decides what a tick does, while the dish
 * object carries level, timers and portions. A link in SvrLinks may be empty; that is logged,
 * replaced by a default or passed over instead of failing. LinkBlocks has to run before special
 * dishes are placed, since those checks read slaveList.
 */
#include "rules/records/model/tile_data.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/json/json_util.h"
#include "foundation/util/log.h"
#include "rules/events/dish_data_event_holder.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/config/game_config.h"
#include "rules/records/config/material_condition_config.h"
#include "rules/records/model/dish_inventory_data.h"
#include "rules/records/model/record_json.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/svr_links.h"

namespace lk {
namespace {

// Reached when a state holds a number without an enumerator. The switches that call it have no
// default branch, so such a value falls out of them and throws here; a new state needs its own
// case in each.
[[noreturn]] void BadState(TileStateEnum state, const char* name) {
  throw std::out_of_range(fmt::format("{}: no tile state {}", name, static_cast<int>(state)));
}

// Without the service the answer is false, so Build and LevelUpByMaterial stop before they change
// the dish.
bool ReduceMaterials(const std::vector<MaterialConditionConfig>& need) {
  const auto& link = SvrLinks::Get().reduceMaterials;
  if (!link) {
    Log::Error("the material service is not running");
    return false;
  }
  return link(need);
}

void CheckHighestLevel(DishData& dish) {
  const auto& link = SvrLinks::Get().checkDishDataHighestLevel;
  if (link) {
    link(dish);
  } else {
    Log::Error("the dish service is not running: highest level of dish {0} not checked", dish.id);
  }
}

// Only the first entry with the id counts: with entries of 2 and then 3 units for the same id, the
// result is 2. An id not in the list gives 0.
int FirstNumberOf(const std::vector<MaterialConditionConfig>& list, int materialId) {
  for (const MaterialConditionConfig& entry : list) {
    if (entry.id == materialId) {
      return entry.number;
    }
  }
  return 0;
}

}  // namespace

TileData::TileData(const TileConfig* row, TileStateEnum state, std::shared_ptr<DishData> dish)
    : config(row), state(state), dishData(std::move(dish)) {
  // The row is checked before its id is read below; a tile made here takes its id from the row, so
  // the two agree.
  if (row == nullptr) {
    throw std::invalid_argument("a tile without a row");
  }
  id = row->id;
}

void TileData::UpdateData(TileStateEnum newState, std::shared_ptr<DishData> newDish) {
  state = newState;
  dishData = std::move(newDish);
}

void TileData::OnEachRefresh(int ms) {
  switch (state) {
    case TileStateEnum::LOCK_NOT_OPEN:
    case TileStateEnum::LOCK_OPEN:
    case TileStateEnum::CAN_UNLOCK:
    case TileStateEnum::CAN_UNLOCK_CLICK_ONCE:
    case TileStateEnum::UNLOCK:
    case TileStateEnum::SPECIAL_DISH_MASTER_BUILDING:
    case TileStateEnum::SPECIAL_DISH_SLAVE_BUILDING:
    case TileStateEnum::SPECIAL_DISH_SLAVE_PRODUCING: return;
    case TileStateEnum::NORMAL_DISH_PRODUCING:
    case TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING: RefreshProducingDish(ms); return;
    case TileStateEnum::NORMAL_DISH_BUILDING: {
      if (!dishData) {
        Log::Error("tile {0} builds without a dish", id);
        return;
      }
      // With 30 ms left and a tick of 50 the rest becomes -20, so the build ends in this tick;
      // with exactly 0 left it ends too.
      dishData->remainBuildMs -= ms;
      if (dishData->remainBuildMs > 0) {
        return;
      }
      // Level, production time and state are all set before the event, so its listeners already
      // see a producing dish at its final level.
      dishData->level = dishData->buildFinishTargetLevel;
      dishData->SetProduceMs();
      state = TileStateEnum::NORMAL_DISH_PRODUCING;
      DishDataEventHolder::ON_BUILD_FINISH.Raise(dishData);
      // The first portion is ready at once; what the build ran over is not carried into production.
      RefreshProducingDish(dishData->remainProduceMs);
      return;
    }
  }
  BadState(state, "state");
}

void TileData::RefreshProducingDish(int ms) {
  if (!dishData) {
    Log::Error("tile {0} produces without a dish", id);
    return;
  }
  dishData->RefreshProducing(ms);
  // Tested on every producing tick, so the event repeats for as long as the dish reports that it
  // is full. Listeners must cope with repeats.
  if (dishData->ReachCapacity()) {
    DishDataEventHolder::ON_PRODUCE_FINISH.Raise(dishData);
  }
}

void TileData::AchievementCheck() {
  const auto& addProcess = SvrLinks::Get().addProcess;
  if (!addProcess) {
    Log::Warning("the achievement service is not running");
    return;
  }
  addProcess(TaskCategoryEnum::DISH, TaskConditionKeyEnum::DISH_LEVEL_TO_NUMBER, dishData->id, dishData->level);
  addProcess(TaskCategoryEnum::DISH, TaskConditionKeyEnum::DISH_MAX_LEVEL, dishData->id, dishData->level);
}

// The shared single step of all level-ups. It does not compare with the maximum level;
// LevelUpByMaterial and LevelUpByFree do that before they call it.
void TileData::LevelUp() {
  if (!dishData) {
    Log::Error("tile {0} has no dish to level up", id);
    return;
  }
  dishData->level += 1;
  dishData->SetProduceMs();
  AchievementCheck();
  DishDataEventHolder::ON_LEVEL_UP.Raise(dishData);
}

void TileData::LevelUpByMerge() {
  if (!dishData) {
    Log::Error("tile {0} has no dish to merge", id);
    return;
  }
  LevelUp();
  // Runs after the level has risen, so the dish service sees the new level.
  CheckHighestLevel(*dishData);
  DishDataEventHolder::ON_MERGE.Raise(dishData);
}

void TileData::LevelUpByMaterial() {
  // The maximum is tested before any material is asked for, so a dish at its top level costs the
  // player nothing.
  if (!dishData || dishData->level >= dishData->GetMaxLevel()) {
    Log::Warning("tile {0} cannot level up", id);
    return;
  }
  if (!ReduceMaterials(dishData->CurLevelUpNeedMaterial())) {
    Log::Warning("material not enough!");
    return;
  }
  LevelUp();
  CheckHighestLevel(*dishData);
}

void TileData::LevelUpByFree(int targetLevel) {
  if (!dishData) {
    Log::Error("tile {0} has no dish to level up", id);
    return;
  }
  Log::Info("level up by free: {0}", JsonUtil::ToString(*dishData));
  const int maxLevel = dishData->GetMaxLevel();
  if (targetLevel > maxLevel) {
    Log::Error("targetLevel:{0}, maxDishLevel:{1}", targetLevel, maxLevel);
    return;
  }
  // Goes up one level at a time so that each level gets its own achievement check and event: from
  // 2 to 5 gives three of each. A target at or below the current level changes nothing, but the
  // highest level is still checked.
  while (dishData->level < targetLevel) {
    LevelUp();
  }
  CheckHighestLevel(*dishData);
}

int TileData::CalSellCoin() const {
  if (!TileStateUtil::IsDish(state) || !dishData) {
    return 0;
  }
  // The price doubles with each level above 1, and a dish still being built counts as level 1.
  // With buildCoin 100, level 3 gives k = 2 and 4 * 100 * 0.2 = 80 coins. The cast drops
  // fractions: 20.8 becomes 20.
  const int k = TileStateUtil::IsDishBuilding(state) ? 0 : dishData->level - 1;
  return static_cast<int>(std::pow(2.0, k) * dishData->Config().buildCoin * 0.2);
}

void TileData::Sell(float x, float y) {
  if (!dishData) {
    Log::Warning("sell on tile {0} without a dish", id);
    return;
  }
  // Must come before the tile is emptied, because the price depends on both state and dish.
  const int coin = CalSellCoin();
  Log::Info("coin:{0}", coin);
  if (UserSvr::INSTANCE != nullptr) {
    UserSvr::INSTANCE->IncreaseCoin(coin);
  } else {
    Log::Error("the user service is not running: {0} coins of a sale lost", coin);
  }
  const SvrLinks& links = SvrLinks::Get();
  // Starts as an inventory record for this dish, so the effects below have something to show even
  // when the harvest link is empty.
  DishInventoryData harvested(dishData->id);
  if (links.harvestByDelete) {
    harvested = links.harvestByDelete(*dishData);
  } else {
    Log::Error("the dish service is not running: portions of dish {0} not harvested", dishData->id);
  }
  if (links.playSellEffects) {
    links.playSellEffects(x, y, dishData->id, harvested);
  }
  if (links.reportDishSold) {
    links.reportDishSold(dishData->id);
  }
  // Emptied last: the calls above still read the dish through dishData.
  state = TileStateEnum::UNLOCK;
  dishData = nullptr;
}

int TileData::GetNeedNumOfMaterial(int materialId) const {
  if (state == TileStateEnum::SPECIAL_DISH_MASTER_BUILDING && dishData) {
    const auto& need = dishData->Config().buildNeedMaterial;
    Log::Info("build -- {0}", JsonUtil::ToString(need));
    return FirstNumberOf(need, materialId);
  }
  if (state == TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING && dishData) {
    // At the top level there is no next step to pay for, so the level's material list is not asked
    // for.
    if (dishData->level >= dishData->GetMaxLevel()) {
      return 0;
    }
    const auto& need = dishData->CurLevelUpNeedMaterial();
    Log::Info("level up -- {0}", JsonUtil::ToString(need));
    return FirstNumberOf(need, materialId);
  }
  return 0;
}

std::string TileData::ToString() const { return JsonUtil::ToString(*this); }

// ---- the board

bool MergeTileData::CheckStateMatchDish(TileStateEnum newState, const std::shared_ptr<DishData>& newDish) const {
  switch (newState) {
    case TileStateEnum::LOCK_NOT_OPEN:
    case TileStateEnum::LOCK_OPEN:
    case TileStateEnum::CAN_UNLOCK:
    case TileStateEnum::CAN_UNLOCK_CLICK_ONCE:
    case TileStateEnum::UNLOCK:
    case TileStateEnum::SPECIAL_DISH_SLAVE_BUILDING:
    case TileStateEnum::SPECIAL_DISH_SLAVE_PRODUCING: return true;
    case TileStateEnum::NORMAL_DISH_BUILDING:
    case TileStateEnum::NORMAL_DISH_PRODUCING: return newDish != nullptr;
    case TileStateEnum::SPECIAL_DISH_MASTER_BUILDING:
    // A special dish covers four tiles, so a tile that heads no block cannot hold one even when a
    // dish is given.
    case TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING: return newDish != nullptr && !slaveList.empty();
  }
  BadState(newState, "newState");
}

void MergeTileData::UpdateData(TileStateEnum newState, std::shared_ptr<DishData> newDish) {
  if (!CheckStateMatchDish(newState, newDish)) {
    Log::Warning("state:{0} not match dishData:{1}, slaveList:{2}", static_cast<int>(newState),
                 newDish ? newDish->ToString() : "null", slaveList.size());
    return;
  }
  const TileStateEnum oldState = state;
  state = newState;
  dishData = std::move(newDish);
  // shared_from_this needs the tile to be owned by a shared_ptr already; on a tile made any other
  // way it throws std::bad_weak_ptr.
  const auto self = std::static_pointer_cast<MergeTileData>(shared_from_this());
  // Raised before the covered tiles change, so a listener that looks at slaveList still finds
  // their old states.
  onChange.Raise(self);
  if (slaveList.empty()) {
    return;
  }
  switch (newState) {
    case TileStateEnum::UNLOCK:
      // Only a tile that held a special dish frees its block. When a normal dish leaves, the
      // neighbours in the block may hold dishes of their own, which must stay. The freed tiles
      // were not masters, so the calls do not spread to their own blocks.
      if (TileStateUtil::IsSpecialDishMaster(oldState)) {
        for (const auto& slave : slaveList) {
          slave->UpdateData(TileStateEnum::UNLOCK, nullptr);
        }
      }
      return;
    case TileStateEnum::SPECIAL_DISH_MASTER_BUILDING:
      for (const auto& slave : slaveList) {
        slave->UpdateData(TileStateEnum::SPECIAL_DISH_SLAVE_BUILDING, nullptr);
      }
      return;
    case TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING:
      for (const auto& slave : slaveList) {
        slave->UpdateData(TileStateEnum::SPECIAL_DISH_SLAVE_PRODUCING, nullptr);
      }
      return;
    case TileStateEnum::LOCK_NOT_OPEN:
    case TileStateEnum::LOCK_OPEN:
    case TileStateEnum::CAN_UNLOCK:
    case TileStateEnum::CAN_UNLOCK_CLICK_ONCE:
    case TileStateEnum::NORMAL_DISH_BUILDING:
    case TileStateEnum::NORMAL_DISH_PRODUCING:
    case TileStateEnum::SPECIAL_DISH_SLAVE_BUILDING:
    case TileStateEnum::SPECIAL_DISH_SLAVE_PRODUCING: return;
  }
  BadState(newState, "newState");
}

void MergeTileData::Build() {
  if (state != TileStateEnum::SPECIAL_DISH_MASTER_BUILDING || !dishData) {
    Log::Warning("state:{0} not match", static_cast<int>(state));
    return;
  }
  // Asked for only after the state check, so a wrong call takes no materials. On refusal the tile
  // stays in the building state and Build can be tried again.
  if (!ReduceMaterials(dishData->Config().buildNeedMaterial)) {
    Log::Warning("material not enough");
    return;
  }
  state = TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING;
  dishData->level = 1;
  dishData->SetProduceMs();
  for (const auto& slave : slaveList) {
    slave->UpdateData(TileStateEnum::SPECIAL_DISH_SLAVE_PRODUCING, nullptr);
  }
  DishDataEventHolder::ON_BUILD_FINISH.Raise(dishData);
}

void MergeTileData::SetBuildFinishTargetLevel() {
  if (!dishData) {
    Log::Error("tile {0} has no dish to build", id);
    return;
  }
  const auto& target = SvrLinks::Get().buildFinishTargetLevel;
  // Decides the level that OnEachRefresh gives the dish when its timed build ends; 1 when no
  // service supplies a level.
  dishData->buildFinishTargetLevel = target ? target() : 1;
}

// Compares tile objects, not ids, and looks only at the block's shape. Whether the given tile
// really holds a special dish is for the caller to check.
bool MergeTileData::IsPartOfSpecialDish(const MergeTileData* tile) const {
  if (tile == nullptr) {
    return false;
  }
  if (tile == this) {
    return true;
  }
  for (const auto& slave : tile->slaveList) {
    if (slave.get() == this) {
      return true;
    }
  }
  return false;
}

// Tiles covered by the dish being moved count as free. Moving from tile 0 to tile 1 needs 1, 2, 7
// and 8: tiles 1 and 7 belong to the old block, so only 2 and 8 must be open. With a null fromTile
// all four must be open. A fromTile without a special dish would make its neighbours count as
// free.
bool MergeTileData::CanPutSpecialDish(const MergeTileData* fromTile) const {
  if (slaveList.empty()) {
    return false;
  }
  if (state != TileStateEnum::UNLOCK && !IsPartOfSpecialDish(fromTile)) {
    return false;
  }
  for (const auto& slave : slaveList) {
    if (slave->state != TileStateEnum::UNLOCK && !slave->IsPartOfSpecialDish(fromTile)) {
      return false;
    }
  }
  return true;
}

// Between 0 and 4 for a tile that heads a block, 0 or 1 for the others. Locked tiles do not count
// as empty.
int MergeTileData::EmptyCount() const {
  int count = state == TileStateEnum::UNLOCK ? 1 : 0;
  for (const auto& slave : slaveList) {
    count += slave->state == TileStateEnum::UNLOCK ? 1 : 0;
  }
  return count;
}

std::string MergeTileData::ToString() const { return JsonUtil::ToString(*this); }

void MergeTileData::LinkBlocks(const std::vector<std::shared_ptr<MergeTileData>>& tiles) {
  const auto find = [&tiles](int id) -> std::shared_ptr<MergeTileData> {
    for (const auto& tile : tiles) {
      if (tile && tile->id == id) {
        return tile;
      }
    }
    return nullptr;
  };
  constexpr int COLUMNS = GameConfig::MERGE_TILE_COL_NUM;
  for (const auto& tile : tiles) {
    if (!tile) {
      continue;
    }
    // Clearing first lets the linking run again without doubling the entries.
    tile->slaveList.clear();
    const int row = tile->id / COLUMNS;
    const int column = tile->id % COLUMNS;
    // The last row and column head no block: tile 5 would otherwise take 6, the start of the next
    // row, as its right neighbour. Tile 8 is row 1, column 2 and gets 9, 14 and 15. Links lead
    // only to higher ids, so the shared pointers form no ownership cycle.
    if (tile->id < 0 || row >= GameConfig::MERGE_TILE_ROW_NUM - 1 || column >= COLUMNS - 1) {
      continue;
    }
    const auto right = find(tile->id + 1);
    const auto below = find(tile->id + COLUMNS);
    const auto belowRight = find(tile->id + COLUMNS + 1);
    // All or nothing: a partial block stays empty, so the other methods can read a non-empty
    // slaveList as exactly three tiles.
    if (right && below && belowRight) {
      tile->slaveList.push_back(right);
      tile->slaveList.push_back(below);
      tile->slaveList.push_back(belowRight);
    } else {
      Log::Error("board tile {0} misses a tile of its block", tile->id);
    }
  }
}

// ---- the belt

void ConveyorTileData::PutProducingDish(std::shared_ptr<DishData> dish) {
  if (!dish) {
    Log::Error("dish is null!");
    return;
  }
  // The type is read before the dish is moved away below. Every type other than NORMAL counts as
  // special here.
  state = dish->Config().type == DishTypeEnum::NORMAL ? TileStateEnum::NORMAL_DISH_PRODUCING
                                                      : TileStateEnum::SPECIAL_DISH_MASTER_PRODUCING;
  dishData = std::move(dish);
}

}  // namespace lk
