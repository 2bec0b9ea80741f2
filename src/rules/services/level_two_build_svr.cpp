/*
 * Runs the timed boost on two tracks. The buff held by BuffSvr decides whether the boost is active
 * and how much time is shown, while countDown and the start time in CommonSvr form the bookkeeping
 * beside it. Both public starts end in StartEffect, which sets up the two tracks together;
 * OnEachRefresh then runs countDown down, and RealInit rebuilds it from the stored start.
 */
#include "rules/services/level_two_build_svr.h"

#include "foundation/clock/time_sync_mgr.h"
#include "rules/events/level_two_build_event_holder.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/common_svr.h"
#include "rules/records/service/svr_links.h"
#include "rules/services/boost_records.h"
#include "rules/services/buff_svr.h"

namespace lk {

LevelTwoBuildSvr::LevelTwoBuildSvr() : AbstractSvr(SvrKind::LEVEL_TWO_BUILD) {
  // The lambda holds this, so the destructor has to clear the link before the object is gone.
  SvrLinks::Get().buildFinishTargetLevel = [this] { return GetBuildFinishTargetLevel(); };
}

LevelTwoBuildSvr::~LevelTwoBuildSvr() { SvrLinks::Get().buildFinishTargetLevel = nullptr; }

void LevelTwoBuildSvr::RealInit() {
  const std::int64_t start = CommonSvr::INSTANCE->GetLevelTwoBuildLastStartTime();
  const std::int64_t now = TimeSyncMgr::GetCurMillisecond();
  countDown = 0;
  // A stored start of 0 means that no run is recorded.
  if (start <= 0) {
    return;
  }
  // A run begun 200000 ms ago resumes with EFFECT_DURATION minus 200000. One that has lasted the
  // full duration is wiped from the common data.
  if (now - start < LevelTwoBuildConfig::EFFECT_DURATION) {
    countDown = LevelTwoBuildConfig::EFFECT_DURATION - (now - start);
  } else {
    CommonSvr::INSTANCE->SetLevelTwoBuildLastStartTime(0);
  }
}

void LevelTwoBuildSvr::OnEachRefresh(int ms) {
  if (!IsCountDowning()) {
    return;
  }
  countDown -= ms;
  if (countDown <= 0) {
    StopEffect();
  }
}

// The permanent buff counts too, so while it is held both public starts are refused.
bool LevelTwoBuildSvr::IsCountDowning() const {
  return BuffSvr::INSTANCE->CheckHadBuff(PropTypeEnum::PERMANENT_LEVEL_TWO_BUILD) ||
         BuffSvr::INSTANCE->CheckHadBuff(PropTypeEnum::LEVEL_TWO_BUILD);
}

std::int64_t LevelTwoBuildSvr::GetCountDown() const {
  // Read from the timed buff, not from countDown.
  return BuffSvr::INSTANCE->GetBuffRestTime(PropTypeEnum::LEVEL_TWO_BUILD);
}

int LevelTwoBuildSvr::GetBuildFinishTargetLevel() const {
  return IsCountDowning() ? LevelTwoBuildConfig::TARGET_DISH_LEVEL : 1;
}

bool LevelTwoBuildSvr::StartEffect() {
  BuffSvr::INSTANCE->AddBuffWithMerge(
      BuffSvr::INSTANCE->CreateBuffData(PropTypeEnum::LEVEL_TWO_BUILD, LevelTwoBuildConfig::EFFECT_DURATION));
  LevelTwoBuildEventHolder::ON_EFFECT_START.Raise();
  CommonSvr::INSTANCE->SetLevelTwoBuildLastStartTime(TimeSyncMgr::GetCurMillisecond());
  countDown = LevelTwoBuildConfig::EFFECT_DURATION;
  return true;
}

void LevelTwoBuildSvr::StopEffect() {
  LevelTwoBuildEventHolder::ON_EFFECT_END.Raise();
  CommonSvr::INSTANCE->SetLevelTwoBuildLastStartTime(0);
  countDown = 0;
}

bool LevelTwoBuildSvr::StartEffectByDiamond() {
  // The order matters: a running boost is refused before ReduceDiamond is reached, so no diamonds
  // are spent on it.
  if (IsCountDowning() || !UserSvr::INSTANCE->ReduceDiamond(LevelTwoBuildConfig::EFFECT_COST_BY_DIAMOND)) {
    return false;
  }
  return StartEffect();
}

bool LevelTwoBuildSvr::StartEffectByWatchAd() {
  if (IsCountDowning()) {
    return false;
  }
  return StartEffect();
}

}  // namespace lk
