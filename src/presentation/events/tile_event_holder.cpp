/*
 * Defines the tile events and hands StaticState one callback that clears all six. The definitions
 * come first, so the events are constructed before the callback is registered. A new event needs
 * its own Clear line as well.
 */
#include "presentation/events/tile_event_holder.h"

#include "engine/core/static_state.h"

namespace lk {

MergeTileEvent TileEventHolder::ON_TILE_DRAG_BEGIN;
MergeTileDragEvent TileEventHolder::ON_TILE_DRAG;
MergeTileEvent TileEventHolder::ON_TILE_DRAG_END;
MergeTileEvent TileEventHolder::ON_UNLOCK;
MergeTileEvent TileEventHolder::ON_MOVE_FROM_MERGE_TO_CONVEYOR;
ConveyorTileEvent TileEventHolder::ON_MOVE_FROM_CONVEYOR_TO_MERGE;

namespace {

const bool REGISTERED = StaticState::Register([] {
  TileEventHolder::ON_TILE_DRAG_BEGIN.Clear();
  TileEventHolder::ON_TILE_DRAG.Clear();
  TileEventHolder::ON_TILE_DRAG_END.Clear();
  TileEventHolder::ON_UNLOCK.Clear();
  TileEventHolder::ON_MOVE_FROM_MERGE_TO_CONVEYOR.Clear();
  TileEventHolder::ON_MOVE_FROM_CONVEYOR_TO_MERGE.Clear();
});

}  // namespace

}  // namespace lk
