#pragma once

#include <glm/vec2.hpp>

namespace lk {

struct DishConfig;
struct MaterialConfig;

// The windows of other screens that the board opens about a dish or a material, filled through their
// interfaces, and the harvest feedback that the dish windows share.
class BoardDetailWindows {
 public:
  static void ShowDishHandbook(const DishConfig& config);
  static void ShowMaterial(const MaterialConfig& config);
  // The harvest counter for the portions and one icon of the dish flying from `from` to the top bar.
  static void PlayHarvest(int dishId, int portions, glm::vec2 from);
};

}  // namespace lk
