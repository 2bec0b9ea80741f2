/*
 * Repairs loaded tiles in place before the game's rules use them. Tiles are first matched with
 * their rows, then board blocks are linked, then each dish is checked against its own row, and
 * last the covered tiles are compared with the special dishes that remain. Each step relies on the
 * one before, so the order matters. Repairs write the fields directly and raise no change events.
 */
#include "rules/records/model/tile_record_link.h"

#include <algorithm>

#include "foundation/util/log.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/config/tile_config_mgr.h"
#include "rules/records/model/tile_data.h"

namespace lk {
namespace {

// Links the dish's row and brings its numbers within the row; false when the dish cannot stay.
bool LinkDish(TileData& tile, const DishConfigMgr& dishConfigs) {
  if (!tile.dishData) {
    Log::Error("tile {0} in state {1} has no dish", tile.id, static_cast<int>(tile.state));
    return false;
  }
  DishData& dish = *tile.dishData;
  const DishConfig* row = dishConfigs.Get(dish.id);
  if (row == nullptr) {
    Log::Error("tile {0} holds dish {1}, which has no row", tile.id, dish.id);
    return false;
  }
  dish.SetConfig(row);
  // std::clamp needs its lower bound not to exceed the upper one, so a dish row must offer at
  // least one level.
  const int maxLevel = row->GetMaxLevel();
  const int target = std::clamp(dish.buildFinishTargetLevel, 1, maxLevel);
  if (target != dish.buildFinishTargetLevel) {
    Log::Error("dish {0} on tile {1}: build target level {2} set to {3}", dish.id, tile.id, dish.buildFinishTargetLevel,
               target);
    dish.buildFinishTargetLevel = target;
  }
  // A dish under construction stays at level 0 until OnEachRefresh or Build gives it a level. It
  // returns here, before the range of finished levels is applied.
  if (TileStateUtil::IsDishBuilding(tile.state)) {
    if (dish.level != 0) {
      Log::Error("building dish {0} on tile {1} had level {2}", dish.id, tile.id, dish.level);
      dish.level = 0;
    }
    return true;
  }
  const int level = std::clamp(dish.level, 1, maxLevel);
  if (level != dish.level) {
    Log::Error("dish {0} on tile {1}: level {2} set to {3}", dish.id, tile.id, dish.level, level);
    dish.level = level;
  }
  // CurCapacity is asked only when both lists reach the level. With 5 capacities but 4 production
  // times, level 5 is not covered and the capacity counts as 0.
  const bool rowCoversLevel = static_cast<int>(std::min(row->capacity.size(), row->prodTime.size())) >= level;
  const int capacity = rowCoversLevel ? dish.CurCapacity() : 0;
  // With a capacity of 10, a stored 12 becomes 10 and -3 becomes 0, and the production time is set
  // anew. A count within the range leaves the running time alone.
  if (dish.productNum < 0 || dish.productNum > capacity) {
    dish.productNum = std::clamp(dish.productNum, 0, capacity);
    dish.SetProduceMs();
  }
  return true;
}

void EmptyTile(TileData& tile) {
  tile.state = TileStateEnum::UNLOCK;
  tile.dishData = nullptr;
}

// The member pointer picks the board's or the belt's table, so both share this pass. Null entries
// go too, which lets the later loops dereference each tile. Tiles that stay get their row here.
template <class Tile>
void DropRowless(std::vector<std::shared_ptr<Tile>>& tiles, const TileConfig* (TileConfigMgr::*find)(int) const,
                 const TileConfigMgr& tileConfigs) {
  std::erase_if(tiles, [&](const std::shared_ptr<Tile>& tile) {
    if (!tile) {
      return true;
    }
    const TileConfig* row = (tileConfigs.*find)(tile->id);
    if (row == nullptr) {
      Log::Error("tile {0} has no row, dropped", tile->id);
      return true;
    }
    tile->SetConfig(row);
    return false;
  });
}

}  // namespace

namespace TileRecordLink {

void LinkMergeTiles(std::vector<std::shared_ptr<MergeTileData>>& tiles, const TileConfigMgr& tileConfigs,
                    const DishConfigMgr& dishConfigs) {
  DropRowless(tiles, &TileConfigMgr::GetMergeTile, tileConfigs);
  // Has to follow the dropping, so that no block links a dropped tile, and precede the loop below,
  // which reads slaveList.
  MergeTileData::LinkBlocks(tiles);
  for (const auto& tile : tiles) {
    if (!TileStateUtil::IsDish(tile->state)) {
      // An unknown state number would make OnEachRefresh throw, so the tile is opened; a known
      // state without a dish only loses a leftover dish.
      if (!TileStateUtil::IsValid(tile->state)) {
        Log::Error("tile {0} has no state {1}, emptied", tile->id, static_cast<int>(tile->state));
        EmptyTile(*tile);
      } else {
        tile->dishData = nullptr;
      }
      continue;
    }
    const bool masterWithoutBlock = TileStateUtil::IsSpecialDishMaster(tile->state) && tile->slaveList.empty();
    if (masterWithoutBlock) {
      Log::Error("tile {0} holds a special dish but heads no block", tile->id);
    }
    if (masterWithoutBlock || !LinkDish(*tile, dishConfigs)) {
      EmptyTile(*tile);
    }
  }
  // A covered tile whose special dish is gone would stay covered for good. Only covered tiles are freed: a
  // neighbour of a broken special dish that holds a dish of its own keeps it.
  for (const auto& tile : tiles) {
    const bool covered = tile->state == TileStateEnum::SPECIAL_DISH_SLAVE_BUILDING ||
                         tile->state == TileStateEnum::SPECIAL_DISH_SLAVE_PRODUCING;
    if (!covered) {
      continue;
    }
    // Needs its own pass after the first loop, when broken special dishes have already lost their
    // master state. Freeing a covered tile here removes no master, so the order of the tiles does
    // not matter.
    const bool hasMaster = std::any_of(tiles.begin(), tiles.end(), [&](const std::shared_ptr<MergeTileData>& other) {
      return TileStateUtil::IsSpecialDishMaster(other->state) && tile->IsPartOfSpecialDish(other.get());
    });
    if (!hasMaster) {
      Log::Error("tile {0} is covered by no special dish, emptied", tile->id);
      EmptyTile(*tile);
    }
  }
}

void LinkConveyorTiles(std::vector<std::shared_ptr<ConveyorTileData>>& tiles, const TileConfigMgr& tileConfigs,
                       const DishConfigMgr& dishConfigs) {
  DropRowless(tiles, &TileConfigMgr::GetConveyorTile, tileConfigs);
  for (const auto& tile : tiles) {
    if (!TileStateUtil::IsDish(tile->state)) {
      if (!TileStateUtil::IsValid(tile->state)) {
        Log::Error("belt tile {0} has no state {1}, emptied", tile->id, static_cast<int>(tile->state));
        EmptyTile(*tile);
      } else {
        tile->dishData = nullptr;
      }
      continue;
    }
    // Belt tiles have no blocks, so a special dish needs only its row here.
    if (!LinkDish(*tile, dishConfigs)) {
      EmptyTile(*tile);
    }
  }
}

}  // namespace TileRecordLink

}  // namespace lk
