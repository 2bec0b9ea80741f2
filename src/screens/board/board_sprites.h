#pragma once

#include <string>
#include <string_view>

namespace lk {

struct DishConfig;

// The resource paths of the board's pictures, built from names, dish icons and levels.
class BoardSprites {
 public:
  static std::string MergeTile(std::string_view name);
  static std::string ConveyorTile(std::string_view name);
  static std::string Dish(const DishConfig& config, int level);
};

}  // namespace lk
