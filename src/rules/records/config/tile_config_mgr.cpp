/*
 * Loads the board and belt tile tables and finds their rows by id through a search, not by
 * position. A missing belt tile is logged before null is returned; a missing board tile is not
 * logged here.
 */
#include "rules/records/config/tile_config_mgr.h"

#include "rules/records/config/config_table_load.h"

namespace lk {

void TileConfigMgr::Init() {
  mergeTileConfigList.Load("config/merge_tile");
  conveyorTileConfigList.Load("config/conveyor_tile");
}

const TileConfig* TileConfigMgr::GetMergeTile(int id) const {
  return mergeTileConfigList.First([id](const TileConfig& row) { return row.id == id; });
}

const TileConfig* TileConfigMgr::GetConveyorTile(int id) const {
  const TileConfig* row = conveyorTileConfigList.First([id](const TileConfig& row) { return row.id == id; });
  if (row == nullptr) {
    Log::Warning("can't find conveyor tile config of id:{0}", id);
  }
  return row;
}

}  // namespace lk
