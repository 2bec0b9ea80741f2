#pragma once

#include <memory>
#include <vector>

namespace lk {

class MergeTileData;
class ConveyorTileData;
class TileConfigMgr;
class DishConfigMgr;

// Makes loaded tiles whole: every tile gets the row of its id, every dish the row of its id, and the board's
// blocks are linked. A stored, restored or imported tile may be broken: a dish state without a dish or whose dish
// has no row becomes an empty open tile (with the tiles it covers), and a dish level outside its rows is brought
// within them, so that nothing indexes past the tables later. Tiles whose row is missing are dropped.
namespace TileRecordLink {

void LinkMergeTiles(std::vector<std::shared_ptr<MergeTileData>>& tiles, const TileConfigMgr& tileConfigs,
                    const DishConfigMgr& dishConfigs);
void LinkConveyorTiles(std::vector<std::shared_ptr<ConveyorTileData>>& tiles, const TileConfigMgr& tileConfigs,
                       const DishConfigMgr& dishConfigs);

}  // namespace TileRecordLink

}  // namespace lk
