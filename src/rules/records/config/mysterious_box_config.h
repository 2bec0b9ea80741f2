#pragma once

#include <vector>

#include "foundation/json/json_fields.h"

namespace lk {

// One award level of a gift box and its weight in the draw.
struct MysteriousBoxAwardStep {
  int awardStep = 0;
  int awardRate = 0;
  LK_JSON_FIELDS(MysteriousBoxAwardStep, awardStep, awardRate)
};

// The award levels that a gift box can draw at one play-time level (1 to 3).
struct MysteriousBoxConfig {
  int step = 0;
  std::vector<MysteriousBoxAwardStep> awardStepList;
  LK_JSON_FIELDS(MysteriousBoxConfig, step, awardStepList)
};

// The rating prompt's levels and rewards.
struct PraiseConfig {
  int firstLevel = 0;
  int secondLevel = 0;
  int firstRewardDiamond = 0;
  int secondRewardDiamond = 0;
  LK_JSON_FIELDS(PraiseConfig, firstLevel, secondLevel, firstRewardDiamond, secondRewardDiamond)
};

}  // namespace lk
