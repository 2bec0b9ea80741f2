#pragma once

#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/config/config_table.h"
#include "rules/records/config/demand_config.h"

namespace lk {

// How many lines a guest's order has, by player level (compiled in).
class DemandConfigMgr : public ConfigMgrBase, public SingleInstance<DemandConfigMgr> {
 public:
  using SingleInstance<DemandConfigMgr>::INSTANCE;

  DemandConfigMgr() : ConfigMgrBase(ConfigMgrKind::DEMAND) {}

  void Init() override;
  // A number of lines drawn by weight for a player of `level`; -1 when no entry applies.
  int GetDemandCnt(int level) const;
  const std::vector<DemandCntConfigs>& GetAll() const { return demandCntConfigs; }

 private:
  std::vector<DemandCntConfigs> demandCntConfigs;  // by level, highest first
};

}  // namespace lk
