/*
 * Loads the level table, refusing an empty one, and maps a requested level to the row that the
 * header's getters read.
 */
#include "rules/records/config/user_level_config_mgr.h"

#include <algorithm>

#include "rules/records/config/config_table_load.h"

namespace lk {

void UserLevelConfigMgr::Init() {
  userLevelConfigList.Load("config/user_level");
  if (userLevelConfigList.Empty()) {
    throw ConfigLoadError("config/user_level", "the level table has no rows");
  }
  Log::Info("userLevel:{0}", JsonUtil::ToString(userLevelConfigList.Rows()));
}

const UserLevelConfig& UserLevelConfigMgr::Row(int level) const {
  const auto& rows = userLevelConfigList.Rows();
  // Checked before the clamp, whose upper bound must not fall below 1.
  if (rows.empty()) {
    throw std::logic_error("the level table is not loaded");
  }
  // With 30 rows, level 35 gives index 29 and level 0 gives index 0.
  const int index = std::clamp(level, 1, static_cast<int>(rows.size())) - 1;
  return rows[static_cast<std::size_t>(index)];
}

}  // namespace lk
