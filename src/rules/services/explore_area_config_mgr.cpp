/*
 * Loads the exploration areas from their table, logs them and finds a row by id; an unknown id
 * gives null, which callers have to check.
 */
#include "rules/services/explore_area_config_mgr.h"

#include "rules/records/config/config_table_load.h"

namespace lk {

void ExploreAreaConfigMgr::Init() {
  rows.Load("config/explore_area");
  Log::Info("exploreArea:{0}", JsonUtil::ToString(rows.Rows()));
}

const ExploreAreaConfig* ExploreAreaConfigMgr::GetExploreDataById(int id) const {
  const ExploreAreaConfig* row = rows.First([&](const ExploreAreaConfig& r) { return r.id == id; });
  if (row == nullptr) {
    Log::Warning("get explore config by id error, id = {0}", id);
  }
  return row;
}

}  // namespace lk
