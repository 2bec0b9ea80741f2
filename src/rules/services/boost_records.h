#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/json/json_fields.h"

namespace lk {

// One-click merge: the durations and the price of each way to start it.
struct OneClickMergeConfig {
  static constexpr int MAX_DISH_LEVEL = 5;
  static constexpr std::int64_t EFFECT_DURATION_BY_FREE = 300000;
  static constexpr int EFFECT_COST_BY_DIAMOND = 15;
  static constexpr std::int64_t EFFECT_DURATION_BY_DIAMOND = 600000;
  // By today's advertisement starts, modulo 3.
  static constexpr std::array<std::int64_t, 3> EFFECT_DURATION_BY_WATCH_AD = {600000, 600000, 21600000};
  static constexpr std::int64_t TOTAL_EFFECT_DURATION_BY_WATCH_AD =
      EFFECT_DURATION_BY_WATCH_AD[0] + EFFECT_DURATION_BY_WATCH_AD[1] + EFFECT_DURATION_BY_WATCH_AD[2];
};

// The one-click merge service's document: today's counters and the bookkeeping of the last start.
struct OneClickMergeData {
  std::int64_t endTimeOfStaticEffectCount = 0;  // last millisecond of the day the counters belong to
  int effectCountTotal = 0;
  int effectCountByWatchAd = 0;
  std::int64_t lastEffectStarTime = 0;
  std::int64_t lastEffectDuration = 0;
  std::int64_t effectCountDown = 0;
  LK_JSON_FIELDS(OneClickMergeData, endTimeOfStaticEffectCount, effectCountTotal, effectCountByWatchAd,
                 lastEffectStarTime, lastEffectDuration, effectCountDown)

  void StartEffect(std::int64_t now, std::int64_t duration);
  void StopEffect();
  // A new day clears the counters.
  void ResetEffectCount(std::int64_t todayLastTime);
  void CheckIsToday();
  void ResetCountDownByCurTime(std::int64_t curTime);
};

// The level-two build: its duration, price and reminder tips.
struct LevelTwoBuildConfig {
  static constexpr std::int64_t EFFECT_DURATION = 300000;
  static constexpr int EFFECT_COST_BY_DIAMOND = 15;
  static constexpr int TARGET_DISH_LEVEL = 2;
  static constexpr int SHOW_TIP_USER_LEVEL = 2;
  static constexpr int DEFAULT_SHOW_TIP_INTERVAL = 150000;
  static constexpr int SHOW_TIP_DURATION = 3000;
  static constexpr std::array<std::string_view, 2> TIP_KEY_LIST = {"common_free", "common_double"};
  // The advertisement settings' interval when set, else the default.
  static int SHOW_TIP_INTERVAL();
};

}  // namespace lk
