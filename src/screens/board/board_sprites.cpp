#include "screens/board/board_sprites.h"

#include <algorithm>

#include "rules/records/config/dish_config.h"

namespace lk {

std::string BoardSprites::MergeTile(std::string_view name) {
  return "texture/home/build_dish/tile/merge/" + std::string(name);
}

std::string BoardSprites::ConveyorTile(std::string_view name) {
  return "texture/home/build_dish/tile/conveyor/" + std::string(name);
}

std::string BoardSprites::Dish(const DishConfig& config, int level) {
  // A dish still being built shows as its first level.
  const int shown = std::clamp(level, 1, config.GetMaxLevel());
  return "texture/home/build_dish/dish/" + config.icon + "/" + config.icon + std::to_string(shown);
}

}  // namespace lk
