#pragma once

#include <memory>

#include "engine/events/event.h"

namespace lk {

class MergeTileData;
class ConveyorTileData;
class MergeTile;
struct DragPos;

class MergeTileEvent : public Event<const std::shared_ptr<MergeTileData>&> {};
class MergeTileDragEvent : public Event<MergeTile&, const DragPos&> {};
class ConveyorTileEvent : public Event<const std::shared_ptr<ConveyorTileData>&> {};

// Board and belt tiles as the player drags them: drag steps, unlocks and moves between board and belt.
class TileEventHolder {
 public:
  static MergeTileEvent ON_TILE_DRAG_BEGIN;
  static MergeTileDragEvent ON_TILE_DRAG;
  static MergeTileEvent ON_TILE_DRAG_END;
  static MergeTileEvent ON_UNLOCK;
  static MergeTileEvent ON_MOVE_FROM_MERGE_TO_CONVEYOR;
  static ConveyorTileEvent ON_MOVE_FROM_CONVEYOR_TO_MERGE;

  TileEventHolder() = delete;
};

}  // namespace lk
