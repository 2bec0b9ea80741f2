#include "rules/records/config/tile_config.h"

namespace lk {

TileStateEnum TileConfig::GetMergeTileStateByLevel(int userLevel) const {
  if (unlockType == TileUnlockType::WATCH_AD) {
    return userLevel + 1 >= unlockLevel ? TileStateEnum::CAN_UNLOCK : TileStateEnum::LOCK_NOT_OPEN;
  }
  if (userLevel < unlockLevel) {
    return userLevel + 1 == unlockLevel ? TileStateEnum::LOCK_OPEN : TileStateEnum::LOCK_NOT_OPEN;
  }
  return unlockCoin <= 0 ? TileStateEnum::UNLOCK : TileStateEnum::CAN_UNLOCK;
}

TileStateEnum TileConfig::GetConveyorTileStateByLevel(int userLevel) const {
  if (userLevel >= unlockLevel && unlockCoin < 1) {
    return TileStateEnum::UNLOCK;
  }
  return userLevel + 2 >= unlockLevel ? TileStateEnum::LOCK_OPEN : TileStateEnum::LOCK_NOT_OPEN;
}

}  // namespace lk
