#pragma once

#include <functional>
#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/config/config_table.h"
#include "rules/records/config/drink_config.h"

namespace lk {

// The drinks.
class DrinkConfigMgr : public ConfigMgrBase, public SingleInstance<DrinkConfigMgr> {
 public:
  using SingleInstance<DrinkConfigMgr>::INSTANCE;

  DrinkConfigMgr() : ConfigMgrBase(ConfigMgrKind::DRINK) {}

  void Init() override;
  // The last row with that id.
  const DrinkConfig* Get(int id) const;
  void IterateDrinkConfigList(const std::function<void(const DrinkConfig&)>& action) const;
  bool CheckIsUnlock(int id) const;
  // The drinks open at `level`; 0 or less means the player's level.
  std::vector<int> GetUnlockDrinkIdList(int level) const;
  std::vector<const DrinkConfig*> GetUnlockDrinkConfigList(int level) const;

 private:
  ConfigTable<DrinkConfig> drinkConfigList;
};

}  // namespace lk
