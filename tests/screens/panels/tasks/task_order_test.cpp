/*
 * Checks the TaskOrder rules on small hand-made lists, with no window or game behind them. Two
 * tests sort a list and compare the resulting ids with a fixed sequence, so they also pin where
 * equal elements end up. The other two check which main achievements are still ahead and the level
 * from which a category is open.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/services/achievement_config.h"
#include "rules/services/achievement_records.h"
#include "screens/panels/tasks/task_order.h"

namespace lk::test {
namespace {

struct Entry {
  int id;
  int group;  // 0 claimable, 1 unfinished, 2 claimed
  float ratio;
};

std::vector<int> Ids(const std::vector<Entry>& entries) {
  std::vector<int> ids;
  for (const Entry& e : entries) ids.push_back(e.id);
  return ids;
}

TEST(TaskOrderTest, ClaimableFirstThenProgressHighestFirstThenClaimedAndEqualsKeepTheirOrder) {
  // Groups 0 and 2 all have ratio 1.0, so only the group separates them: id 2 must land behind id
  // 6, although 6 is at 0.5.
  const std::vector<Entry> list = {{1, 1, 0.7f}, {2, 2, 1.0f}, {3, 1, 0.9f}, {4, 0, 1.0f},
                                   {5, 1, 0.7f}, {6, 1, 0.5f}, {7, 0, 1.0f}, {8, 2, 1.0f}};
  const auto sorted = TaskOrder::ClaimableThenProgress(
      list, [](const Entry& e) { return e.group; }, [](const Entry& e) { return e.ratio; });
  // 9 of 10 comes before 1 of 2; the two 7 of 10 stay in list order, as do both claimable and both claimed.
  EXPECT_EQ(Ids(sorted), (std::vector<int>{4, 7, 3, 1, 5, 6, 2, 8}));
  // Sorting again changes nothing: a page does not shuffle between refreshes.
  const auto again = TaskOrder::ClaimableThenProgress(
      sorted, [](const Entry& e) { return e.group; }, [](const Entry& e) { return e.ratio; });
  EXPECT_EQ(Ids(again), Ids(sorted));
}

TEST(TaskOrderTest, ReachedRecordsComeNewestFirstAndEqualTimesKeepTheirOrder) {
  std::vector<AchievementData> reached(4);
  // Ids 1 to 4 take these times in turn, so 2 and 3 tie at 300 and must come out in that order,
  // ahead of 4 at 200 and 1 at 100.
  const std::int64_t times[] = {100, 300, 300, 200};
  for (int i = 0; i < 4; ++i) {
    reached[i].id = i + 1;
    reached[i].reachedTimestampMs = times[i];
  }
  const auto sorted = TaskOrder::NewestFirst(reached);
  std::vector<int> ids;
  for (const auto& data : sorted) ids.push_back(data.id);
  EXPECT_EQ(ids, (std::vector<int>{2, 3, 4, 1}));
}

TEST(TaskOrderTest, TheMainAchievementsAheadComeLastFirst) {
  std::vector<MainAchievementConfig> all(3);
  for (int i = 0; i < 3; ++i) all[i].id = i + 1;
  all[2].nextAchievementId = 0;
  std::vector<AchievementData> reached(1);
  reached[0].id = 1;
  const auto ahead = TaskOrder::UnreachedMainAchievements(all, reached);
  ASSERT_EQ(ahead.size(), 2u);
  EXPECT_EQ(ahead[0]->id, 3);
  EXPECT_EQ(ahead[1]->id, 2);
  // resize keeps id 1 in front and adds two entries; with all three ids reached, nothing is ahead.
  reached.resize(3);
  reached[1].id = 2;
  reached[2].id = 3;
  EXPECT_TRUE(TaskOrder::UnreachedMainAchievements(all, reached).empty());
}

TEST(TaskOrderTest, SideCategoriesOpenWithTheLevel) {
  struct Case {
    int level;
    TaskCategoryEnum category;
    bool open;
  };
  // Each gated category is tried one level below its threshold and exactly on it, which catches an
  // off-by-one.
  const Case cases[] = {
      {9, TaskCategoryEnum::EXCHANGE, false},
      {10, TaskCategoryEnum::EXCHANGE, true},
      {14, TaskCategoryEnum::EXPLORE, false},
      {15, TaskCategoryEnum::EXPLORE, true},
      {4, TaskCategoryEnum::BUSINESS_SKILL, false},
      {5, TaskCategoryEnum::BUSINESS_SKILL, true},
      {1, TaskCategoryEnum::DISH, true},
      {1, TaskCategoryEnum::GUEST, true},
      {1, TaskCategoryEnum::SHOP_DECORATE, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TaskOrder::CheckTaskCategoryIsUnlock(c.level, c.category), c.open)
        << "level " << c.level << " category " << static_cast<int>(c.category);
  }
}

}  // namespace
}  // namespace lk::test
