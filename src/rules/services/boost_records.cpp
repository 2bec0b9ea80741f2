/*
 * Maintains the one-click merge's daily counters and remaining time, and picks the tip interval of
 * the level-two build.
 */
#include "rules/services/boost_records.h"

#include "foundation/clock/time_sync_mgr.h"
#include "rules/services/ad_setting_svr.h"

namespace lk {

void OneClickMergeData::StartEffect(std::int64_t now, std::int64_t duration) {
  lastEffectStarTime = now;
  effectCountTotal += 1;
  lastEffectDuration = duration;
  effectCountDown = duration;
}

void OneClickMergeData::StopEffect() {
  lastEffectStarTime = 0;
  lastEffectDuration = 0;
  effectCountDown = 0;
}

void OneClickMergeData::ResetEffectCount(std::int64_t todayLastTime) {
  // The counters are cleared only when the day's end moves forward, so repeated calls within one
  // day keep them.
  if (endTimeOfStaticEffectCount < todayLastTime) {
    endTimeOfStaticEffectCount = todayLastTime;
    effectCountTotal = 0;
    effectCountByWatchAd = 0;
  }
}

void OneClickMergeData::CheckIsToday() { ResetEffectCount(TimeSyncMgr::GetTodayLastMillisecond()); }

void OneClickMergeData::ResetCountDownByCurTime(std::int64_t curTime) {
  // Started at 1000 for 300000 ms, the effect has 200000 ms left at 101000; at 301000 it counts as
  // over and is stopped.
  if (lastEffectStarTime > 0 && curTime - lastEffectStarTime < lastEffectDuration) {
    effectCountDown = lastEffectDuration - (curTime - lastEffectStarTime);
  } else {
    StopEffect();
  }
}

int LevelTwoBuildConfig::SHOW_TIP_INTERVAL() {
  const int interval = AdSettingSvr::INSTANCE != nullptr ? AdSettingSvr::INSTANCE->levelTwoBuildShowTipInterval() : 0;
  return interval > 0 ? interval : DEFAULT_SHOW_TIP_INTERVAL;
}

}  // namespace lk
