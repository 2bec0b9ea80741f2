#pragma once

#include <cstdint>

#include "foundation/json/json_fields.h"

namespace lk {

// Small values that several services keep in one shared document.
struct SvrLayerCommonData {
  std::int64_t shopLastAutoRefreshTime = 0;
  std::int64_t levelTwoBuildLastStartTime = 0;
  int freeLevelUpRemainBuildDishNum = -1;  // -1: not drawn yet
  int continuousNotClickFreeLevelUpAdNum = 0;
  bool hasPraise = false;
  std::int64_t lastShowRewardAdMillisecond = 0;
  std::int64_t lastShowFullScreenAdMillisecond = 0;

  LK_JSON_FIELDS(SvrLayerCommonData, shopLastAutoRefreshTime, levelTwoBuildLastStartTime, freeLevelUpRemainBuildDishNum,
                 continuousNotClickFreeLevelUpAdNum, hasPraise, lastShowRewardAdMillisecond,
                 lastShowFullScreenAdMillisecond)
};

}  // namespace lk
