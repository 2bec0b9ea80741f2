/*
 * Checks two achievement records on their own, with no game started. A goal's condition turns an
 * event's key, id and value into the amount the event adds to the goal, and a dish's statistics
 * turn such keys into counters that goals read back later. The second test builds up one record,
 * so its expectations depend on the order of the calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/services/achievement_config.h"
#include "rules/services/achievement_records.h"
#include "tests/rules/services/services_env.h"

namespace lk::test {
namespace {

using Key = TaskConditionKeyEnum;

TEST(AchievementRecordsTest, ANormalGoalCountsOnlyTheEventsOfItsOwnKeyIdAndLevel) {
  struct Case {
    TaskConditionConfig condition;
    Key key;
    int id;
    int value;
    // What ReachCondition returns, the amount added to the goal; 0 means the event does not count.
    int contribution;
  };
  // An id of -1 also leaves the level unchecked, so level 2 counts for {-1, 7}, while {3, 5} gives
  // 0 for level 4. A harvest of 12 adds 12, but a guest event of 5 or an exchange event of 3 adds
  // 1.
  const Case cases[] = {
      {{Key::DISH_LEVEL_TO_NUMBER, -1, 7}, Key::DISH_LEVEL_TO_NUMBER, 3, 2, 1},  // any dish, any level
      {{Key::DISH_LEVEL_TO_NUMBER, 3, 5}, Key::DISH_LEVEL_TO_NUMBER, 3, 5, 1},
      {{Key::DISH_LEVEL_TO_NUMBER, 3, 5}, Key::DISH_LEVEL_TO_NUMBER, 3, 4, 0},
      {{Key::DISH_LEVEL_TO_NUMBER, 3, 5}, Key::DISH_LEVEL_TO_NUMBER, 4, 9, 0},
      {{Key::DISH_HARVEST_NUMBER, 3, 0}, Key::DISH_HARVEST_NUMBER, 3, 12, 12},  // the amount passes through
      {{Key::DISH_HARVEST_NUMBER, -1, 0}, Key::DISH_HARVEST_NUMBER, 8, 12, 12},
      {{Key::DISH_HARVEST_NUMBER, 3, 0}, Key::DISH_HARVEST_NUMBER, 4, 12, 0},
      {{Key::DISH_BUY_NUMBER, 3, 0}, Key::DISH_ORDER_NUMBER, 3, 1, 0},  // another key
      {{Key::GUEST_SETTLE_NUMBER, 2000, 0}, Key::GUEST_SETTLE_NUMBER, 2000, 5, 1},
      {{Key::EXCHANGE_NUMBER, 0, 0}, Key::EXCHANGE_NUMBER, 0, 3, 1},
      {{Key::DISH_UNLOCK_NUMBER, -1, 0}, Key::DISH_UNLOCK_NUMBER, 3, 1, 0},  // counted only as experience
      {{Key::SHOP_DECORATE_TABLE_LEVEL, 1, 2}, Key::SHOP_DECORATE_TABLE_LEVEL, 1, 2, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.condition.ReachCondition(c.key, c.id, c.value), c.contribution)
        << static_cast<int>(c.condition.key) << " id " << c.condition.id << " event " << c.id << "/" << c.value;
  }
}

TEST(AchievementRecordsTest, DishStatisticsCountPurchasesAndRaisesAndReadingALevelPadsTheList) {
  ServiceLog log;
  DishAchievementValueData dish;
  for (int i = 0; i < 3; ++i) {
    dish.AddValueByConditionKey(Key::DISH_BUY_NUMBER, 1);
  }
  // Entry 0 stands for level 1, where a bought dish starts, so three purchases make {3}. The raise
  // to level 2 below appends 1 without lowering the 3.
  EXPECT_EQ(dish.levelToNumber, (std::vector<int>{3}));
  EXPECT_EQ(dish.buyNumber, 3);
  dish.AddValueByConditionKey(Key::DISH_LEVEL_TO_NUMBER, 2);
  dish.AddValueByConditionKey(Key::DISH_MAX_LEVEL, 2);
  EXPECT_EQ(dish.levelToNumber, (std::vector<int>{3, 1}));

  dish.AddValueByConditionKey(Key::DISH_HARVEST_NUMBER, 0);  // no progress
  EXPECT_EQ(dish.harvestNumber, 0);
  EXPECT_TRUE(log.Has(LogLevel::INFO, "Add dish achievement value=[0] must larger then 0."));

  EXPECT_EQ(dish.GetNumberOfLevel(7), 0);
  EXPECT_EQ(dish.levelToNumber.size(), 2u);  // the dish service's read leaves the list alone
  EXPECT_EQ(dish.GetValueByConditionKey(Key::DISH_LEVEL_TO_NUMBER, 7), 0);
  EXPECT_EQ(dish.levelToNumber.size(), 7u);  // a goal's read pads it
  // DISH_MAX_LEVEL is asked with a target level and answered with 1 or 0: level 2 was reached,
  // level 3 was not.
  EXPECT_EQ(dish.GetValueByConditionKey(Key::DISH_MAX_LEVEL, 2), 1);
  EXPECT_EQ(dish.GetValueByConditionKey(Key::DISH_MAX_LEVEL, 3), 0);
  EXPECT_EQ(dish.GetValueByConditionKey(Key::DISH_MAX_LEVEL, 0), 0);
  EXPECT_EQ(dish.GetValueByConditionKey(Key::GUEST_SETTLE_NUMBER, 0), 0);
  EXPECT_TRUE(log.Has(LogLevel::WARNING, "Unknown dish condition key."));
}

}  // namespace
}  // namespace lk::test
