#pragma once

#include <cstdint>

#include "engine/core/single_instance.h"
#include "rules/records/service/abstract_svr.h"
#include "rules/services/boost_records.h"

namespace lk {

// The one-click merge boost: free once a day, for diamonds, or for an advertisement whose durations follow a
// cycle over the day's advertisements. The buff is what makes it active; this service keeps the day's counters
// and the bookkeeping of the last start.
class OneClickMergeSvr : public AbstractSvr, public SingleInstance<OneClickMergeSvr> {
 public:
  using SingleInstance<OneClickMergeSvr>::INSTANCE;

  OneClickMergeSvr() : AbstractSvr(SvrKind::ONE_CLICK_MERGE) {}

  bool CollectDocuments(DocumentBatch& batch) override;
  void OnEachRefresh(int ms);

  bool IsCountDowning() const;
  std::int64_t GetCountDown() const;
  bool HasNotEffectToday() const { return data.effectCountTotal == 0; }
  int GetNextWatchAdEffectDuration() const;
  bool StartEffectByFree();
  bool StartEffectByDiamond();
  bool StartEffectByWatchAd();
  OneClickMergeData& GetOneClickMergeData() { return data; }

 protected:
  void RealInit() override;

 private:
  bool StartEffect(std::int64_t effectDuration);

  OneClickMergeData data;
};

}  // namespace lk
