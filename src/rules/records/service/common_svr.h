/*
 * Puts typed getters and setters around one in-memory record, so that services can share values
 * without a document each. Getters read memory and never touch the store. The setters take values
 * without a range check, so the meaning of each number is up to its callers.
 */
#pragma once

#include <cstdint>

#include "engine/core/single_instance.h"
#include "rules/records/service/abstract_svr.h"
#include "rules/records/service/svr_layer_common_data.h"

namespace lk {

// Keeps the small values that several services share. Anyone may read the record; every write goes through a
// setter, which marks the document.
class CommonSvr : public AbstractSvr, public SingleInstance<CommonSvr> {
 public:
  using SingleInstance<CommonSvr>::INSTANCE;

  CommonSvr() : AbstractSvr(SvrKind::COMMON) {}

  // The reference shows later changes too, and is valid only while the service lives.
  const SvrLayerCommonData& Data() const { return svrLayerCommonData; }

  bool GetHasPraise() const { return svrLayerCommonData.hasPraise; }
  // Works one way: no setter turns the flag back to false.
  void SetHasPraise();
  std::int64_t GetLastShowRewardAdMillisecond() const { return svrLayerCommonData.lastShowRewardAdMillisecond; }
  void SetLastShowRewardAdMillisecond(std::int64_t millisecond);
  std::int64_t GetLastShowFullScreenAdMillisecond() const { return svrLayerCommonData.lastShowFullScreenAdMillisecond; }
  void SetLastShowFullScreenAdMillisecond(std::int64_t millisecond);
  // Gives -1 in a new record, so test for that before counting down.
  int GetFreeLevelUpRemainBuildDishNum() const { return svrLayerCommonData.freeLevelUpRemainBuildDishNum; }
  void SetFreeLevelUpRemainBuildDishNum(int dishNum);
  int GetContinuousNotClickFreeLevelUpAdNum() const { return svrLayerCommonData.continuousNotClickFreeLevelUpAdNum; }
  void SetContinuousNotClickFreeLevelUpAdNum(int adNum);
  std::int64_t GetLevelTwoBuildLastStartTime() const { return svrLayerCommonData.levelTwoBuildLastStartTime; }
  void SetLevelTwoBuildLastStartTime(std::int64_t time);
  std::int64_t GetShopLastAutoRefreshTime() const { return svrLayerCommonData.shopLastAutoRefreshTime; }
  void SetShopLastAutoRefreshTime(std::int64_t time);

  // The record itself, for the backup writer only.
  SvrLayerCommonData& GetCommonData();

  bool CollectDocuments(DocumentBatch& batch) override;

 protected:
  void RealInit() override;

 private:
  // Holds the defaults until RealInit has run.
  SvrLayerCommonData svrLayerCommonData;
};

}  // namespace lk
