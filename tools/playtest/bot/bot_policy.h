#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lk {

struct Bot;

// One thing a sensible player does now and then: pay a guest, merge two dishes, open a room. Act looks at the
// game, does at most one small piece of that through the pointer and says whether it did anything.
class BotActivity {
 public:
  virtual ~BotActivity() = default;
  virtual const char* Name() const = 0;
  virtual bool Act(Bot& bot) = 0;
};

// The bot's priorities: the first activity that acts ends the turn. The story, a guided step and an open window
// come before everything else, because they take the input; then whatever earns, then whatever spends.
class BotPolicy {
 public:
  static BotPolicy Standard();
  // Runs one turn; the name of the activity that acted, or empty when there was nothing to do.
  std::string Turn(Bot& bot);

 private:
  std::vector<std::unique_ptr<BotActivity>> activities;
};

// The activities, each in the file of its part of the game.
std::unique_ptr<BotActivity> MakeStoryActivity();
std::unique_ptr<BotActivity> MakeTutorialActivity();
std::unique_ptr<BotActivity> MakeWindowActivity();
std::unique_ptr<BotActivity> MakePayActivity();
std::unique_ptr<BotActivity> MakeHarvestActivity();
std::unique_ptr<BotActivity> MakeMergeActivity();
std::unique_ptr<BotActivity> MakeUnlockTileActivity();
std::unique_ptr<BotActivity> MakeUnlockRoomActivity();
std::unique_ptr<BotActivity> MakeBuildActivity();
std::unique_ptr<BotActivity> MakeMakeRoomActivity();
std::unique_ptr<BotActivity> MakeOpenBeltActivity();
std::unique_ptr<BotActivity> MakeTaskActivity();
std::unique_ptr<BotActivity> MakeSpecialDishActivity();
std::unique_ptr<BotActivity> MakeBusinessActivity();
std::unique_ptr<BotActivity> MakeExploreActivity();
std::unique_ptr<BotActivity> MakeTraderActivity();

}  // namespace lk
