#pragma once

#include <cstdint>

#include "engine/core/single_instance.h"
#include "rules/records/service/abstract_svr.h"

namespace lk {

// The level-two build boost: while it is held, normal dishes bought onto the board finish their build at level
// two. The buff makes it active; this service keeps the count-down beside it, whose start lives in the common
// data so that it survives a restart.
class LevelTwoBuildSvr : public AbstractSvr, public SingleInstance<LevelTwoBuildSvr> {
 public:
  using SingleInstance<LevelTwoBuildSvr>::INSTANCE;

  LevelTwoBuildSvr();
  ~LevelTwoBuildSvr() override;

  void OnEachRefresh(int ms);

  bool IsCountDowning() const;
  std::int64_t GetCountDown() const;
  int GetBuildFinishTargetLevel() const;
  bool StartEffectByDiamond();
  bool StartEffectByWatchAd();
  std::int64_t CountDownOfBookkeeping() const { return countDown; }

 protected:
  void RealInit() override;

 private:
  bool StartEffect();
  void StopEffect();

  std::int64_t countDown = 0;
};

}  // namespace lk
