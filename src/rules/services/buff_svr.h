#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/single_instance.h"
#include "rules/records/model/buff_data.h"
#include "rules/records/service/abstract_svr.h"

namespace lk {

struct PropData;

// The boosts that are active, one of each kind, timed or permanent. Double earnings merge with permanent double
// earnings into treble earnings, which breaks back into the permanent boost when its time is up. Boosts run on
// the device clock, so time with the game closed counts.
class BuffSvr : public AbstractSvr, public SingleInstance<BuffSvr> {
 public:
  using SingleInstance<BuffSvr>::INSTANCE;

  BuffSvr() : AbstractSvr(SvrKind::BUFF) {}

  bool CollectDocuments(DocumentBatch& batch) override;

  BuffData CreateBuffData(PropTypeEnum type, std::int64_t validityTimeMs) const;
  void CreateBuffByProp(const PropData* propData);
  void AddBuffWithMerge(BuffData buffData);
  // Ends every timed boost whose time is up; `ms` is not used, each boost is judged on its own clock.
  void Refresh(int ms);
  // Over a copy of the boosts, so the action may add or remove some.
  void IterateBuffList(const std::function<void(const BuffData&)>& action) const;

  bool CheckHadBuff(PropTypeEnum type) const;
  std::int64_t GetBuffRestTime(PropTypeEnum type) const;
  int GetCurSettleMultiple() const;
  bool GetIsAutoHarvest() const;
  BuffTotalData& GetBuffTotalData() { return data; }

 protected:
  void RealInit() override;

 private:
  const BuffData* Held(PropTypeEnum type) const;
  const BuffData* FindFamily(PropTypeEnum type) const;
  void EndExpiredRelatives(PropTypeEnum type);
  BuffData TryMergeBuff(const BuffData& buffData);
  void AddBuff(const BuffData& buffData);
  void RemoveBuff(const BuffData& buffData);
  void RemoveBuffWithBreak(const BuffData& buffData);

  BuffTotalData data;
};

}  // namespace lk
