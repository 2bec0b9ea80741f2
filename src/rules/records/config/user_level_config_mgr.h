#pragma once

#include "engine/core/single_instance.h"
#include "rules/records/config/config_table.h"
#include "rules/records/config/user_level_config.h"

namespace lk {

// The level table: row L (from 1) is level L, and the highest level is the number of rows. A level above the
// table reads the last row; a level below 1 reads the first.
class UserLevelConfigMgr : public ConfigMgrBase, public SingleInstance<UserLevelConfigMgr> {
 public:
  using SingleInstance<UserLevelConfigMgr>::INSTANCE;

  UserLevelConfigMgr() : ConfigMgrBase(ConfigMgrKind::USER_LEVEL) {}

  void Init() override;

  int GetLevelUpNeedExp(int level) const { return Row(level).exp; }
  int GetThisLevelRewardCoin(int level) const { return Row(level).coin; }
  int GetThisLevelRewardDiamond(int level) const { return Row(level).diamond; }
  int GetMaxLevel() const { return static_cast<int>(userLevelConfigList.Size()); }

 private:
  const UserLevelConfig& Row(int level) const;

  ConfigTable<UserLevelConfig> userLevelConfigList;
};

}  // namespace lk
