#pragma once

#include "foundation/json/json_fields.h"
#include "rules/records/enums/dish_type_enum.h"
#include "rules/records/enums/tile_state_enum.h"

namespace lk {

// A row of the board or belt tile table: when the tile opens and what it costs.
struct TileConfig {
  int id = 0;
  TileUnlockType unlockType = TileUnlockType::COIN;
  int unlockLevel = 0;
  int unlockCoin = 0;
  LK_JSON_FIELDS(TileConfig, id, unlockType, unlockLevel, unlockCoin)

  // A tile unlocked by an advertisement is offered one level early.
  TileStateEnum GetMergeTileStateByLevel(int userLevel) const;
  // A belt tile that costs coins is never CAN_UNLOCK here: the belt offers one such tile at a time.
  TileStateEnum GetConveyorTileStateByLevel(int userLevel) const;
};

}  // namespace lk
