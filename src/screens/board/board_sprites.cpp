/*
 * Builds resource paths by joining fixed texture folders with names, icons, levels or enum
 * numbers. It does not check that a picture exists at the path.
 */
#include "screens/board/board_sprites.h"

#include <algorithm>

#include "rules/records/config/dish_config.h"
#include "rules/records/enums/prop_type_enum.h"
#include "rules/services/material_config_mgr.h"

namespace lk {

std::string BoardSprites::MergeTile(std::string_view name) {
  return "texture/home/build_dish/tile/merge/" + std::string(name);
}

std::string BoardSprites::ConveyorTile(std::string_view name) {
  return "texture/home/build_dish/tile/conveyor/" + std::string(name);
}

std::string BoardSprites::Dish(const DishConfig& config, int level) {
  // A dish still being built shows as its first level; a special dish has one picture for every two levels.
  int shown = std::clamp(level, 1, config.GetMaxLevel());
  // For a special dish levels 1 and 2 share picture 1, and 3 and 4 share picture 2. The clamp
  // needs a maximum level of at least 1.
  if (config.type == DishTypeEnum::SPECIAL) {
    shown = (shown + 1) / 2;
  }
  return "texture/home/build_dish/dish/" + config.icon + "/" + config.icon + std::to_string(shown);
}

std::string BoardSprites::DishHandbook(const DishConfig& config) {
  return "texture/home/build_dish/dish_handbook/" + config.icon;
}

std::string BoardSprites::Material(int materialId) {
  const MaterialConfig* row =
      MaterialConfigMgr::INSTANCE != nullptr ? MaterialConfigMgr::INSTANCE->Get(materialId) : nullptr;
  return row == nullptr ? std::string() : "texture/home/build_dish/material/" + row->icon;
}

// The file name is the enum's number, so renumbering PropTypeEnum would change which picture a
// boost gets.
std::string BoardSprites::Buff(PropTypeEnum type) {
  return "texture/home/buff/" + std::to_string(static_cast<int>(type));
}

}  // namespace lk
