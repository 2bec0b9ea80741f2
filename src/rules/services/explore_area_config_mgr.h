#pragma once

#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/config/config_table.h"
#include "rules/services/explore_records.h"

namespace lk {

// The areas of the exploration map, in file order.
class ExploreAreaConfigMgr : public ConfigMgrBase, public SingleInstance<ExploreAreaConfigMgr> {
 public:
  using SingleInstance<ExploreAreaConfigMgr>::INSTANCE;
  ExploreAreaConfigMgr() : ConfigMgrBase(ConfigMgrKind::EXPLORE_AREA) {}
  void Init() override;
  const std::vector<ExploreAreaConfig>& GetExploreAreaDataList() const { return rows.Rows(); }
  // Logs a warning when there is none.
  const ExploreAreaConfig* GetExploreDataById(int id) const;

 private:
  ConfigTable<ExploreAreaConfig> rows;
};

}  // namespace lk
