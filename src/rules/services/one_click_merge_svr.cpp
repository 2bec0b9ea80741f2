/*
 * Starts the one-click merge boost in one of three ways and keeps the saved counters behind them.
 * Each public start checks its own condition and then goes through StartEffect, which adds the
 * buff, records the start in the data and marks it for saving. Whether the boost runs is asked of
 * BuffSvr, so that service must exist before these calls.
 */
#include "rules/services/one_click_merge_svr.h"

#include "foundation/clock/time_sync_mgr.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/svr_document.h"
#include "rules/records/service/svr_save_path_config.h"
#include "rules/services/boost_records.h"
#include "rules/services/buff_svr.h"

namespace lk {

void OneClickMergeSvr::RealInit() {
  data = LoadSvrDocument<OneClickMergeData>(SvrSavePathConfig::ONE_CLICK_MERGE).value_or(OneClickMergeData{});
  data.ResetEffectCount(TimeSyncMgr::GetTodayLastMillisecond());
  data.ResetCountDownByCurTime(TimeSyncMgr::GetCurMillisecond());
}

bool OneClickMergeSvr::CollectDocuments(DocumentBatch& batch) {
  return AddSvrDocument(batch, SvrSavePathConfig::ONE_CLICK_MERGE, data);
}

void OneClickMergeSvr::OnEachRefresh(int ms) {
  // This countdown belongs to the saved record; IsCountDowning and GetCountDown ask BuffSvr and do
  // not read it. StopEffect runs on each tick that leaves it at zero or below.
  data.effectCountDown -= ms;
  if (data.effectCountDown <= 0) {
    data.StopEffect();
  }
  data.CheckIsToday();
  MarkSave();
}

bool OneClickMergeSvr::IsCountDowning() const {
  // The permanent buff counts too, so while it is held all three ways to start are refused.
  return BuffSvr::INSTANCE->CheckHadBuff(PropTypeEnum::PERMANENT_ONE_CLICK_MERGE) ||
         BuffSvr::INSTANCE->CheckHadBuff(PropTypeEnum::ONE_CLICK_MERGE);
}

std::int64_t OneClickMergeSvr::GetCountDown() const {
  return BuffSvr::INSTANCE->GetBuffRestTime(PropTypeEnum::ONE_CLICK_MERGE);
}

int OneClickMergeSvr::GetNextWatchAdEffectDuration() const {
  const auto& durations = OneClickMergeConfig::EFFECT_DURATION_BY_WATCH_AD;
  // The modulo wraps the cycle: if the list had three durations, counts 0, 1 and 2 would take them
  // in turn and count 3 the first again.
  return static_cast<int>(durations[static_cast<std::size_t>(data.effectCountByWatchAd) % durations.size()]);
}

bool OneClickMergeSvr::StartEffect(std::int64_t effectDuration) {
  BuffSvr::INSTANCE->AddBuffWithMerge(BuffSvr::INSTANCE->CreateBuffData(PropTypeEnum::ONE_CLICK_MERGE, effectDuration));
  data.StartEffect(TimeSyncMgr::GetCurMillisecond(), effectDuration);
  MarkSave();
  return true;
}

bool OneClickMergeSvr::StartEffectByFree() {
  if (IsCountDowning() || data.effectCountTotal != 0) {
    return false;
  }
  return StartEffect(OneClickMergeConfig::EFFECT_DURATION_BY_FREE);
}

bool OneClickMergeSvr::StartEffectByDiamond() {
  // The running check comes first, so no diamonds are taken while the boost is active.
  if (IsCountDowning() || !UserSvr::INSTANCE->ReduceDiamond(OneClickMergeConfig::EFFECT_COST_BY_DIAMOND)) {
    return false;
  }
  return StartEffect(OneClickMergeConfig::EFFECT_DURATION_BY_DIAMOND);
}

bool OneClickMergeSvr::StartEffectByWatchAd() {
  if (IsCountDowning()) {
    return false;
  }
  // Read before the count goes up; otherwise the first advertisement would get the second
  // duration.
  const int duration = GetNextWatchAdEffectDuration();
  data.effectCountByWatchAd += 1;
  return StartEffect(duration);
}

}  // namespace lk
