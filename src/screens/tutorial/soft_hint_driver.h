#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class MergeTile;
class MergeTileData;
struct DishData;

// Decides when the overlay's soft hints show for an early player: the finger that shows two dishes to merge after
// a while without a drag, the bubble over the harvest button when a dish is full, and the bubble over the tile that
// can be opened once level 2 is reached. The hints take no input and hide while a hard tutorial runs.
class SoftHintDriver : public Component {
  LK_COMPONENT(SoftHintDriver)
 public:
  static constexpr int HINT_MAX_LEVEL = 2;
  static constexpr int IDLE_MS = 14999;
  static constexpr int HARVEST_TIPS_GAP_MS = 15000;
  static constexpr float FINGER_SPEED = 150.0f;  // pixels a second

  void Init();
  void OnDestroy() override;

 private:
  void OnMainRefresh(int ms);
  void OnTileDragBegin(const std::shared_ptr<MergeTileData>& tile);
  void OnProduceFinish(const std::shared_ptr<DishData>& dish);
  void OnHarvest();
  void OnLevelChange(int level);
  void OnTileUnlock(const std::shared_ptr<MergeTileData>& tile);
  void ResetIdle();
  bool PairStillMergeable() const;
  static bool Mergeable(const MergeTile* a, const MergeTile* b);
  int PlayerLevel() const;

  int idleMs = 0;
  bool fingerShown = false;
  Handle<MergeTile> pairFrom;
  Handle<MergeTile> pairTo;
  std::int64_t harvestTipsChangedAt = 0;
  bool harvestTipsEverChanged = false;
};

}  // namespace lk
