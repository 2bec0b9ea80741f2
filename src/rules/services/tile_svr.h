#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/service/abstract_svr.h"

namespace lk {

class ConveyorTileData;
class MergeTileData;
class TileData;

// One tile of the earlier release's saved game, as the import hands it over.
struct LegacyTileMessage {
  int type = -1;
  int dishId = 0;
  int dishLevel = 0;
  int countDown = 0;
  int nowNumber = 0;
  bool unlock = false;
  int buildTime = 0;
};

// Owns the eighteen board tiles and the belt tiles: creates them at the first start, repairs and links them after
// loading, advances them on every main tick, opens them as the player levels up, lengthens the belt, puts dishes
// on the board for other services and computes the coins earned while the game was closed. The tile objects are
// the ones the views bind to, so they are never replaced while the game runs.
class TileSvr : public AbstractSvr, public SingleInstance<TileSvr> {
 public:
  using SingleInstance<TileSvr>::INSTANCE;

  TileSvr();
  ~TileSvr() override;

  bool CollectDocuments(DocumentBatch& batch) override;

  void OnEachRefresh(int ms);
  void OnLevelChange(int level);
  // Marks the tiles, so that the flush at a pause writes them as they are.
  void OnGamePause();

  const std::vector<std::shared_ptr<MergeTileData>>& GetMergeTileList() const { return mergeTileDataList; }
  const std::vector<std::shared_ptr<ConveyorTileData>>& GetConveyorTileList() const { return conveyorTileDataList; }
  // Board tiles first, then belt tiles.
  void ForEachTile(const std::function<void(TileData&)>& action) const;
  std::shared_ptr<TileData> ForEachTileAndFind(const std::function<bool(const TileData&)>& test) const;
  void ForEachMergeTile(const std::function<void(MergeTileData&)>& action) const;
  void ForEachConveyorTile(const std::function<void(ConveyorTileData&)>& action) const;

  // What the special dishes on the board still need of a material.
  int GetNeedNumOfMaterial(int materialId) const;
  // A dish granted as an item goes onto the board; one taken as a price comes off the board, else off the belt.
  void IncreaseDish(int dishId, int level);
  void ReduceDish(int dishId, int level);

  // Computes the coins earned offline from the tiles as they were saved; the tiles are not advanced.
  void NonFirstTimeInit(std::int64_t offlineDuration);
  int GetOfflineEarningCoin() const { return offlineEarningCoin; }
  // The guests the offline window says were served; drawn anew on each call.
  int GetOfflineEarningGuestNum() const;

  // Rebuilds the tiles from the earlier release's saved game.
  void Recovery(const std::vector<LegacyTileMessage>& mergeTileMessageList,
                const std::vector<LegacyTileMessage>& conveyorTileMessageList);

 protected:
  void RealInit() override;
  void AddEvent() override;

 private:
  void LoadTiles();
  void LengthenBelt(int level);

  std::vector<std::shared_ptr<MergeTileData>> mergeTileDataList;
  std::vector<std::shared_ptr<ConveyorTileData>> conveyorTileDataList;
  int offlineEarningCoin = 0;
};

}  // namespace lk
