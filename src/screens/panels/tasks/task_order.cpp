/*
 * Holds the level gates of the side goals and the two orders for main achievements, as plain
 * functions without state. NewestFirst returns sorted copies, while UnreachedMainAchievements
 * returns pointers into the table it is given.
 */
#include "screens/panels/tasks/task_order.h"

#include "rules/services/achievement_config.h"
#include "rules/services/achievement_records.h"

namespace lk::TaskOrder {

bool CheckTaskCategoryIsUnlock(int level, TaskCategoryEnum category) {
  switch (category) {
    // At level 10, EXCHANGE and BUSINESS_SKILL are open while EXPLORE is still closed.
    case TaskCategoryEnum::EXCHANGE: return level > 9;
    case TaskCategoryEnum::EXPLORE: return level > 14;
    case TaskCategoryEnum::BUSINESS_SKILL: return level > 4;
    default: return true;
  }
}

std::vector<AchievementData> NewestFirst(std::vector<AchievementData> reached) {
  std::stable_sort(reached.begin(), reached.end(), [](const AchievementData& a, const AchievementData& b) {
    return a.reachedTimestampMs > b.reachedTimestampMs;
  });
  return reached;
}

// The result points into `all`, so that vector must outlive it and not be resized meanwhile.
std::vector<const MainAchievementConfig*> UnreachedMainAchievements(const std::vector<MainAchievementConfig>& all,
                                                                    const std::vector<AchievementData>& reached) {
  std::vector<const MainAchievementConfig*> unreached;
  for (const MainAchievementConfig& row : all) {
    const bool isReached =
        std::any_of(reached.begin(), reached.end(), [&](const AchievementData& data) { return data.id == row.id; });
    if (!isReached) {
      unreached.push_back(&row);
    }
  }
  // With rows 1, 2, 3, 4 and 2 reached, the result is 4, 3, 1.
  std::reverse(unreached.begin(), unreached.end());
  return unreached;
}

}  // namespace lk::TaskOrder
