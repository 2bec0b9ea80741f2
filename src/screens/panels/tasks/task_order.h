#pragma once

#include <algorithm>
#include <vector>

#include "rules/records/enums/task_enums.h"

namespace lk {

struct AchievementData;
struct MainAchievementConfig;

// How the task pages order their rows and which side goals a player's level shows. Every order here is stable:
// entries that compare equal keep the order of the service's list, so a page does not shuffle between refreshes.
namespace TaskOrder {

// Claimable entries first, then the unfinished ones by progress ratio highest first, then the claimed ones.
// `group` gives 0 for claimable, 1 for unfinished and 2 for claimed; `ratio` the progress of an unfinished entry.
template <class T, class Group, class Ratio>
std::vector<T> ClaimableThenProgress(const std::vector<T>& list, Group group, Ratio ratio) {
  std::vector<T> sorted = list;
  std::stable_sort(sorted.begin(), sorted.end(), [&](const T& a, const T& b) {
    const int ga = group(a);
    const int gb = group(b);
    if (ga != gb) {
      return ga < gb;
    }
    return ga == 1 && ratio(a) > ratio(b);
  });
  return sorted;
}

// Whether side goals of a category show at a level: trading from level 10, exploring from 15, business skills
// from 5, the rest always.
bool CheckTaskCategoryIsUnlock(int level, TaskCategoryEnum category);

// Reached records newest first; records reached at the same time keep their order.
std::vector<AchievementData> NewestFirst(std::vector<AchievementData> reached);

// The main achievements not among `reached`, the last one of the table first.
std::vector<const MainAchievementConfig*> UnreachedMainAchievements(const std::vector<MainAchievementConfig>& all,
                                                                    const std::vector<AchievementData>& reached);

}  // namespace TaskOrder

}  // namespace lk
