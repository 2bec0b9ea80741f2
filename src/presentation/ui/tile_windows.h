#pragma once

#include <memory>

namespace lk {

class Component;
class TileData;
struct DishConfig;

// What the dish windows of a board or belt tile take when the window manager opens them for the tile.
class IDishDetailWindow {
 public:
  virtual ~IDishDetailWindow() = default;
  virtual void UpdateData(const std::shared_ptr<TileData>& tileData) = 0;
};

// A special dish being built is shown from its board tile's view, which knows the block it covers.
class ISpecialDishBuildingWindow {
 public:
  virtual ~ISpecialDishBuildingWindow() = default;
  virtual void UpdateData(Component& mergeTile) = 0;
};

// The box-opening reveal of a dish that a special expedition brought.
class IDishRevealWindow {
 public:
  virtual ~IDishRevealWindow() = default;
  virtual void Play(const DishConfig& dish) = 0;
};

}  // namespace lk
