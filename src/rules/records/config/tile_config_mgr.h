#pragma once

#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/config/config_table.h"
#include "rules/records/config/tile_config.h"

namespace lk {

// The board's 18 tiles (ids 0 to 17, row-major) and the belt's tiles, in file order.
class TileConfigMgr : public ConfigMgrBase, public SingleInstance<TileConfigMgr> {
 public:
  using SingleInstance<TileConfigMgr>::INSTANCE;

  TileConfigMgr() : ConfigMgrBase(ConfigMgrKind::TILE) {}

  void Init() override;

  const TileConfig* GetMergeTile(int id) const;
  const std::vector<TileConfig>& GetMergeTileList() const { return mergeTileConfigList.Rows(); }
  // Logs a warning when the belt has no such tile.
  const TileConfig* GetConveyorTile(int id) const;
  const std::vector<TileConfig>& GetConveyorTileList() const { return conveyorTileConfigList.Rows(); }
  int GetNumOfConveyorTile() const { return static_cast<int>(conveyorTileConfigList.Size()); }

 private:
  ConfigTable<TileConfig> mergeTileConfigList;
  ConfigTable<TileConfig> conveyorTileConfigList;
};

}  // namespace lk
