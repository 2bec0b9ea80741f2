#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class MergeTile;
class MergeTileData;
class Node;
struct DishConfig;
struct DragPos;

// The merge board: three rows of six tiles bound in row-major order to the tile service's eighteen records.
// It answers the board's questions (the tile under a point, the first free tile or 2 x 2 block), places and
// removes dishes for the bottom bar and the services, runs the one-click merge and the harvest icons, and
// fades the tiles that cannot take a dragged dish. It never changes a record itself: each change goes through
// the tile, which validates it.
class MergeTileMgr : public Component, public SingleInstance<MergeTileMgr> {
  LK_COMPONENT(MergeTileMgr)
 public:
  static constexpr int ROW_NUM = 3;
  static constexpr int COL_NUM = 6;
  static constexpr float TILE_STEP = 122.0f;
  // The farthest a drop may land from a tile's centre and still count for it, in canvas pixels.
  static constexpr float FIND_TILE_DISTANCE = 96.0f;
  static constexpr float DRAG_FADE_ALPHA = 0.4f;
  // A new player (up to this level) who has not dragged a dish for a while is shown a merge.
  static constexpr int HINT_MAX_LEVEL = 2;
  static constexpr int IDLE_HINT_MS = 15000;
  // 1.5 world units a second.
  static constexpr float HINT_FINGER_SPEED = 150.0f;

  void Bind(Binder& bind) override;
  void OnDestroy() override;

  // Builds and lays out the grid now, binds the records and hears the board's events a moment later.
  void Init();
  // The same binding at once, for a board whose layout is already applied.
  void BindRecords();
  bool IsBound() const { return bound; }

  MergeTile* FindTileByWorldPos(glm::vec2 worldPos) const;
  MergeTile* FindTileByIndex(int rowIndex, int colIndex) const;
  MergeTile* FindTileById(int id) const;
  const std::vector<MergeTile*>& GetRowAt(int row) const;
  MergeTile* FindEmptyTileForDish(const DishConfig& dishConfig) const;
  MergeTile* FindEmptyTileForNormalDish() const;
  MergeTile* FindEmptyTileForSpecialDish() const;
  MergeTile* FindFirstCanUnlockTile() const;
  glm::vec2 FindWorldPosToShowSpecialDishInsufficientSpace() const;

  MergeTile* AddDish(const DishConfig& dishConfig, int level);
  MergeTile* AddNormalDish(const DishConfig& dishConfig, int level);
  MergeTile* AddSpecialDish(const DishConfig& dishConfig, int level);
  bool RemoveDish(const DishConfig& dishConfig, int level);
  void AddNormalDishOn(int row, int col, const DishConfig& dishConfig, int dishLevel);
  // The first producing normal dish of a row, else a level-3 dish of the first normal row put on the first
  // free tile; none when the board has no free tile.
  MergeTile* FindFirstNormalDishAtRowOrAddOne(int row);

  void OneClickMerge();
  void DoHarvestAnim();
  bool IsPlayFingerDrag() const { return isPlayFingerDrag; }
  int UserNotOperationTime() const { return userNotOperationTime; }

  void ForEachTile(const std::function<void(MergeTile&)>& action) const;
  MergeTile* ForEachTileAndFind(const std::function<bool(MergeTile&)>& test) const;
  glm::vec2 DiffPosBetweenNormalTileAndSpecialTile() const { return diffPosBetweenNormalTileAndSpecialTile; }

 private:
  void CreateTileGroup();
  void InitTilePos();
  void InitTileData();
  bool DoMerge(std::vector<MergeTile*>& resultList);
  void MoveForward(const std::vector<MergeTile*>& resultList);
  void OnEachRefresh(int ms);
  void OnTileDrag(MergeTile& dragged, const DragPos& pos);
  void OnTileDragEnd(const std::shared_ptr<MergeTileData>& tile);
  void OnTileDragBegin(const std::shared_ptr<MergeTileData>& tile);
  void OnLevelChange(int level);
  void OnTileUnlock(const std::shared_ptr<MergeTileData>& tile);
  void CheckMergeAnim(int ms);
  bool CheckShouldStopMergeAnim() const;
  void FindCanMergeTile();
  void ResetUserNotOperationTime();

  Handle<Node> tileParentTransform;
  std::array<std::vector<MergeTile*>, ROW_NUM> tileGroup;
  glm::vec2 diffPosBetweenNormalTileAndSpecialTile{0.0f};
  bool bound = false;
  int userNotOperationTime = 0;
  bool isPlayFingerDrag = false;
  std::vector<MergeTile*> tutorialMergeTileList;
};

}  // namespace lk
