/*
 * Holds the ordering and the self-check of dish rows, and the wrapper that puts unlocked dishes
 * ahead of locked ones. The wrapper compares the unlock state first and falls back on the row's
 * own order when both sides agree.
 */
#include "rules/records/config/dish_config.h"

#include "foundation/json/json_util.h"
#include "foundation/util/log.h"
#include "rules/records/config/game_config.h"
#include "rules/records/service/svr_links.h"

namespace lk {

int DishConfig::GetMaxLevel() const {
  return type == DishTypeEnum::NORMAL ? GameConfig::MAX_NORMAL_DISH_LEVEL : GameConfig::MAX_SPECIAL_DISH_LEVEL;
}

int DishConfig::CompareTo(const DishConfig* other) const {
  if (other == nullptr) {
    return 1;
  }
  if (unlockLevel != other->unlockLevel) {
    // The level decides before the id: dish 9 of level 2 comes before dish 3 of level 5.
    return unlockLevel < other->unlockLevel ? -1 : 1;
  }
  if (id != other->id) {
    return id < other->id ? -1 : 1;
  }
  return 0;
}

std::string DishConfig::ToString() const { return JsonUtil::ToString(*this); }

void DishConfig::Check() const {
  const int max = GetMaxLevel();
  const auto size = [](const auto& list) { return static_cast<int>(list.size()); };
  // Lists may be longer than needed but not shorter. Upgrades lie between levels, so a special
  // dish with 10 levels needs 10 times and capacities but only 9 material lists.
  const bool faulty = size(prodTime) < max || size(capacity) < max ||
                      (type == DishTypeEnum::SPECIAL && size(levelUpNeedMaterialList) < max - 1);
  if (faulty) {
    Log::Error("dishConfig:{0} config error, max level:{1}, prodTime:{2}, capacity:{3}, levelUpNeedMaterialList:{4}",
               ToString(), max, size(prodTime), size(capacity), size(levelUpNeedMaterialList));
  }
  if (type == DishTypeEnum::NORMAL) {
    const auto& hasStudy = SvrLinks::Get().hasDishStudyConfig;
    if (hasStudy && !hasStudy(id)) {
      Log::Warning("dishStudyConfig of id:{0} is null", id);
    }
  }
}

DishConfigWrapper::DishConfigWrapper(const DishConfig* row) : config(row) {
  const auto& isDishUnlock = SvrLinks::Get().isDishUnlock;
  // Read once at construction: a dish unlocked later needs a new wrapper. Without a row or an
  // unlock link it counts as locked.
  unlock = row != nullptr && isDishUnlock && isDishUnlock(row->id);
}

int DishConfigWrapper::CompareTo(const DishConfigWrapper* other) const {
  if (other == nullptr) {
    return 1;
  }
  if (unlock != other->unlock) {
    return unlock ? -1 : 1;
  }
  if (config == nullptr) {
    return other->config == nullptr ? 0 : 1;
  }
  return config->CompareTo(other->config);
}

}  // namespace lk
