#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "foundation/json/json_fields.h"
#include "rules/records/enums/tile_state_enum.h"
#include "rules/records/model/dish_data.h"

namespace lk {

struct TileConfig;
class MergeTileData;
class ConveyorTileData;

// Raised with the tile after each validated change of a board tile. Stored as an empty object.
class MergeTileChangeEvent : public Event<const std::shared_ptr<MergeTileData>&> {};
// The belt tile's change event; no tile rule raises it. Stored as an empty object.
class ConveyorTileChangeEvent : public Event<const std::shared_ptr<ConveyorTileData>&> {};

// The three other tiles of the two-by-two block that a board tile heads. Stored as an empty list: the links are
// rebuilt from the ids after loading.
class SlaveTileList : public std::vector<std::shared_ptr<MergeTileData>> {};

// A tile of the board or the belt: its row, id, state and dish (set for the dish states 7 to 10 only). It carries
// the rules of one tile: the per-tick advance of building and production, the dish's level-ups, and the sale.
// Tiles are shared by identity with the views and the events.
class TileData : public std::enable_shared_from_this<TileData> {
 public:
  const TileConfig* config = nullptr;  // written as the row; after loading the owner links the table's row
  int id = 0;
  TileStateEnum state = TileStateEnum::LOCK_NOT_OPEN;
  std::shared_ptr<DishData> dishData;

  LK_JSON_FIELDS(TileData, config, id, state, dishData)

  TileData() = default;
  TileData(const TileConfig* row, TileStateEnum state, std::shared_ptr<DishData> dish);
  virtual ~TileData() = default;
  TileData(const TileData&) = default;
  TileData& operator=(const TileData&) = default;

  void SetConfig(const TileConfig* row) { config = row; }
  // Sets both without a check or an event. The board's tiles validate their changes instead.
  virtual void UpdateData(TileStateEnum newState, std::shared_ptr<DishData> newDish);

  // The per-tick advance, by state.
  void OnEachRefresh(int ms);

  void LevelUp();
  void LevelUpByMerge();
  void LevelUpByMaterial();
  void LevelUpByFree(int targetLevel);
  void AchievementCheck();

  int CalSellCoin() const;
  // Sells the dish at a position of the screen: coins, the portions into the inventory, and an empty tile.
  void Sell(float x, float y);
  // How many units of a material this tile's special dish still needs.
  int GetNeedNumOfMaterial(int materialId) const;

  virtual std::string ToString() const;

 private:
  void RefreshProducingDish(int ms);
};

// A tile of the board: the tiles of rows 0 and 1, columns 0 to 4 head a block (right, below, below-right) that a
// special dish placed on them covers.
class MergeTileData : public TileData {
 public:
  SlaveTileList slaveList;
  MergeTileChangeEvent onChange;

  LK_JSON_FIELDS_WITH_BASE(MergeTileData, TileData, slaveList, onChange)

  using TileData::TileData;

  // The validated change: a state that does not fit the dish (or, for a special dish, a tile without a block)
  // is refused with a warning. Raises onChange, then sets the covered tiles of a special dish.
  void UpdateData(TileStateEnum newState, std::shared_ptr<DishData> newDish) override;
  bool CheckStateMatchDish(TileStateEnum newState, const std::shared_ptr<DishData>& newDish) const;
  // Builds the special dish with its materials.
  void Build();
  void SetBuildFinishTargetLevel();
  bool CanPutNormalDish() const { return state == TileStateEnum::UNLOCK; }
  bool CanPutSpecialDish(const MergeTileData* fromTile) const;
  bool IsPartOfSpecialDish(const MergeTileData* tile) const;
  int EmptyCount() const;

  std::string ToString() const override;

  // Links every board tile to the three others of its block (ids b+1, b+6, b+7), by id.
  static void LinkBlocks(const std::vector<std::shared_ptr<MergeTileData>>& tiles);
};

// A tile of the belt.
class ConveyorTileData : public TileData {
 public:
  ConveyorTileChangeEvent onChange;

  LK_JSON_FIELDS_WITH_BASE(ConveyorTileData, TileData, onChange)

  using TileData::TileData;

  // Places a producing dish on the tile (8 for a normal dish, 10 for a special one).
  void PutProducingDish(std::shared_ptr<DishData> dish);
};

}  // namespace lk
