#pragma once

#include <memory>

namespace lk {

class Component;
class TileData;
struct DishConfig;
struct MaterialConfig;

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

// The handbook's page of one dish; `popUp` shows it alone, over whatever is open.
class IDishHandbookDetailWindow {
 public:
  virtual ~IDishHandbookDetailWindow() = default;
  virtual void UpdateView(const DishConfig& dishConfig, bool popUp) = 0;
};

// What one material is and where it comes from; `showGoShop` adds the way to the trader.
class IMaterialDetailsWindow {
 public:
  virtual ~IMaterialDetailsWindow() = default;
  virtual void UpdateView(const MaterialConfig& materialConfig, bool showGoShop) = 0;
};

// The handbooks, opened from the entry bar on their list of guests.
class ICookbookWindow {
 public:
  virtual ~ICookbookWindow() = default;
  virtual void ShowGuestHandbookList() = 0;
};

// The box-opening reveal of a dish that a special expedition brought.
class IDishRevealWindow {
 public:
  virtual ~IDishRevealWindow() = default;
  virtual void Play(const DishConfig& dish) = 0;
};

}  // namespace lk
