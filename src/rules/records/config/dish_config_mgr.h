#pragma once

#include <functional>
#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/config/config_table.h"
#include "rules/records/config/dish_config.h"

namespace lk {

// The normal and special dish tables, each ordered by unlock level and id, and the look-ups over the dishes the
// player has unlocked (in the dish service's order of unlocked ids).
class DishConfigMgr : public ConfigMgrBase, public SingleInstance<DishConfigMgr> {
 public:
  using SingleInstance<DishConfigMgr>::INSTANCE;

  DishConfigMgr() : ConfigMgrBase(ConfigMgrKind::DISH) {}

  void Init() override;
  void Check() const;

  // The normal row first; null when neither table has the id.
  const DishConfig* Get(int id) const;
  void ForEachDish(const std::function<void(const DishConfig&)>& action) const;
  // The normal table for NORMAL, the special table for any other type.
  const std::vector<DishConfig>& GetDishConfigList(DishTypeEnum type) const;

  std::vector<const DishConfig*> GetUnlockDishConfigList() const;
  std::vector<const DishConfig*> GetUnlockDishConfigList(DishTypeEnum type) const;
  // The unlocked rows of the type whose unlock level is the player's level.
  std::vector<const DishConfig*> GetNewestDishConfig(DishTypeEnum type) const;
  const DishConfig* GetRanNewestSpeDishConfig(DishTypeEnum type) const;
  std::vector<const DishConfig*> GetUnlockDishConfigByLevel(int level) const;
  // Adds the newest rows of the type to `filter` and returns the unlocked rows of the type not in it.
  std::vector<const DishConfig*> GetOlderDishConfigList(DishTypeEnum type,
                                                        std::vector<const DishConfig*>* filter) const;

 private:
  ConfigTable<DishConfig> normalDishConfigList;
  ConfigTable<DishConfig> specialDishConfigList;
};

}  // namespace lk
