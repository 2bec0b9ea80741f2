#pragma once

#include <string>
#include <string_view>

namespace lk {

struct DishConfig;
enum class PropTypeEnum;

// The resource paths of the board's pictures, built from names, dish icons and levels.
class BoardSprites {
 public:
  static std::string MergeTile(std::string_view name);
  static std::string ConveyorTile(std::string_view name);
  static std::string Dish(const DishConfig& config, int level);
  static std::string DishHandbook(const DishConfig& config);
  // A material's picture by its id; empty when the material has no row.
  static std::string Material(int materialId);
  static std::string Buff(PropTypeEnum type);
};

}  // namespace lk
