#include "rules/records/config/tile_config.h"

#include <cstdint>

namespace lk {
namespace {

// A stored level may lie far past the table; the next levels are counted without overflow.
std::int64_t Ahead(int userLevel, int levels) { return static_cast<std::int64_t>(userLevel) + levels; }

}  // namespace

TileStateEnum TileConfig::GetMergeTileStateByLevel(int userLevel) const {
  if (unlockType == TileUnlockType::WATCH_AD) {
    return Ahead(userLevel, 1) >= unlockLevel ? TileStateEnum::CAN_UNLOCK : TileStateEnum::LOCK_NOT_OPEN;
  }
  if (userLevel < unlockLevel) {
    return Ahead(userLevel, 1) == unlockLevel ? TileStateEnum::LOCK_OPEN : TileStateEnum::LOCK_NOT_OPEN;
  }
  return unlockCoin <= 0 ? TileStateEnum::UNLOCK : TileStateEnum::CAN_UNLOCK;
}

TileStateEnum TileConfig::GetConveyorTileStateByLevel(int userLevel) const {
  if (userLevel >= unlockLevel && unlockCoin < 1) {
    return TileStateEnum::UNLOCK;
  }
  return Ahead(userLevel, 2) >= unlockLevel ? TileStateEnum::LOCK_OPEN : TileStateEnum::LOCK_NOT_OPEN;
}

}  // namespace lk
