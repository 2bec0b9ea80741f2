/*
 * Lets the advertisement settings override four compiled-in values, and looks up the coins for a
 * new dish level. The four getters share one helper, which asks the settings anew at each call.
 */
#include "rules/records/config/game_config.h"

#include "rules/records/service/svr_links.h"

namespace lk {
namespace {

int AdSettingOr(AdTuning key, int fallback) {
  const auto& adSetting = SvrLinks::Get().adSetting;
  if (adSetting) {
    const int value = adSetting(key);
    // A setting of 0 or less counts as not set, so it cannot switch an interval off.
    if (value > 0) {
      return value;
    }
  }
  return fallback;
}

}  // namespace

int GameConfig::MYSTERIOUS_BOX_CHECK_INTERVAL() {
  return AdSettingOr(AdTuning::MYSTERIOUS_BOX_CHECK_INTERVAL, DEFAULT_MYSTERIOUS_BOX_CHECK_INTERVAL);
}

int GameConfig::GUEST_FIRST_KEEP_TIME() {
  return AdSettingOr(AdTuning::GUEST_FREE_KEEP_TIME, DEFAULT_GUEST_FIRST_KEEP_TIME);
}

int GameConfig::GetNormalDishNewLevelRewardCoinByLevel(int level) {
  // Level 5 reads index 4 (300 coins) and level 12 reads index 11 (1600); level 13 would run past
  // the array.
  if (level < NORMAL_DISH_NEW_LEVEL_REWARD_LEVEL ||
      level > static_cast<int>(NORMAL_DISH_NEW_LEVEL_REWARD_COIN.size())) {
    return 0;
  }
  return NORMAL_DISH_NEW_LEVEL_REWARD_COIN[level - 1];
}

int BuildDishFreeLevelUpConfig::INTERVAL_NUM_RANGE_LOW() {
  return AdSettingOr(AdTuning::FREE_LEVEL_UP_INTERVAL_NUM_RANGE_LOW, DEFAULT_INTERVAL_NUM_RANGE_LOW);
}

int BuildDishFreeLevelUpConfig::INTERVAL_NUM_RANGE_HIGH() {
  return AdSettingOr(AdTuning::FREE_LEVEL_UP_INTERVAL_NUM_RANGE_HIGH, DEFAULT_INTERVAL_NUM_RANGE_HIGH);
}

}  // namespace lk
