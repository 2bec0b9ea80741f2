/*
 * Creates the activities in priority order, then offers each turn down that list and tallies
 * whichever one acts under its name.
 */
#include "playtest/bot/bot_policy.h"

#include "playtest/bot/bot.h"

namespace lk {

BotPolicy BotPolicy::Standard() {
  BotPolicy policy;
  // Build stands before special dishes, so a block cleared for one must be used within that same
  // turn or its tiles may be filled again.
  for (auto make : {MakeStoryActivity, MakeTutorialActivity, MakeWindowActivity, MakePayActivity, MakeHarvestActivity,
                    MakeMergeActivity, MakeUnlockRoomActivity, MakeUnlockTileActivity, MakeOpenBeltActivity,
                    MakeTaskActivity, MakeBuildActivity, MakeSpecialDishActivity, MakeBusinessActivity,
                    MakeExploreActivity, MakeTraderActivity, MakeMakeRoomActivity}) {
    policy.activities.push_back(make());
  }
  return policy;
}

std::string BotPolicy::Turn(Bot& bot) {
  for (const auto& activity : activities) {
    if (activity->Act(bot)) {
      ++bot.acted[activity->Name()];
      return activity->Name();
    }
  }
  return {};
}

}  // namespace lk
