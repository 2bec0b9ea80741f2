#pragma once

#include <glm/vec2.hpp>

namespace lk {

class Node;
struct DishConfig;

// The board's short motions: a merge bounces and flashes, a drop settles, dish icons fly to the top bar and
// coins fly from a sale. Flying pictures ride on the drag layer and remove themselves when they land.
class BoardFx {
 public:
  static constexpr float FLY_SECONDS = 0.6f;
  static constexpr float FLY_STAGGER = 0.08f;
  static constexpr int MAX_FLY_ICONS = 5;

  static void PlayMerge(Node& tile, Node& dishPicture);
  static void PlayDropSettle(Node& dishPicture);
  static void PlayUnlockPop(Node& tile);
  // Icons of the dish fly from the tile to the top bar: one for every five portions, one to five.
  static void PlayDishFly(Node& from, const DishConfig& config, int level, int portions);
  static void PlayCoinFly(Node& owner, glm::vec2 fromWorld, int count);
  static int FlyIconCount(int portions);

 private:
  static void Fly(const char* sprite, glm::vec2 from, glm::vec2 to, int count, float size);
};

}  // namespace lk
