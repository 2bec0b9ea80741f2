/*
 * Loads the material, formula and dish-study tables and looks their rows up by id. Study rows also
 * need their dish row, which Init links in after loading, so the dish tables must be ready by
 * then. Lookups return pointers into the loaded tables, or null when no row matches.
 */
#include "rules/services/material_config_mgr.h"

#include "rules/records/config/config_table_load.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/model/record_json.h"
#include "rules/records/service/svr_links.h"

namespace lk {
namespace {

// Stands in for the row's own unlock level on every dish that is not NORMAL.
constexpr int SPECIAL_DISH_STUDY_UNLOCK_LEVEL = 15;

}  // namespace

int DishStudyConfig::GetNeedCoinByLevel(int level) const {
  // With three entries in needCoin, levels 0 to 2 have a cost and level 3, which GetMaxLevel
  // reports as the top, gives 0. So 0 can mean that there is no further step, not a free one.
  return level >= 0 && level < static_cast<int>(needCoin.size()) ? needCoin[static_cast<std::size_t>(level)] : 0;
}

int DishStudyConfig::GetUpNumberByLevel(int level) const {
  return level >= 0 && level < static_cast<int>(upNumber.size()) ? upNumber[static_cast<std::size_t>(level)] : 0;
}

void DishStudyConfig::SetDishConfig(const DishConfig* row) {
  // The row stays in the table with dishConfig null and unlockLevel unchanged, so users of
  // dishConfig must expect null.
  if (row == nullptr) {
    Log::Error("{0} dishConfig is null", dishId);
    return;
  }
  dishConfig = row;
  unlockLevel = row->type == DishTypeEnum::NORMAL ? row->unlockLevel : SPECIAL_DISH_STUDY_UNLOCK_LEVEL;
}

void DishStudyData::SetConfig(const DishStudyConfig* row) {
  // A missing row keeps the former link; with none, GetCurUpNumber yields 0.
  if (row == nullptr) {
    Log::Error("{0} dishStudyConfig is null", dishId);
    return;
  }
  config = row;
}

void MaterialConfigMgr::Init() {
  rows.Load("config/material");
  Log::Info("materialConfig:{0}", JsonUtil::ToString(rows.Rows()));
}

const MaterialConfig* MaterialConfigMgr::Get(int materialId) const {
  const MaterialConfig* row = rows.First([&](const MaterialConfig& r) { return r.id == materialId; });
  if (row == nullptr) {
    Log::Error("unknown materialId:{0}", materialId);
  }
  return row;
}

void FormulaConfigMgr::Init() {
  rows.Load("config/formula");
  Log::Info("formulaConfig:{0}", JsonUtil::ToString(rows.Rows()));
}

// Unlike the material lookup, an unknown id returns null without a log entry.
const FormulaConfig* FormulaConfigMgr::Get(int formulaId) const {
  return rows.First([&](const FormulaConfig& r) { return r.id == formulaId; });
}

DishStudyConfigMgr::DishStudyConfigMgr() : ConfigMgrBase(ConfigMgrKind::DISH_STUDY) {
  // The link captures this, hence the destructor that clears it and the deleted copy operations.
  SvrLinks::Get().hasDishStudyConfig = [this](int dishId) { return GetByDishId(dishId) != nullptr; };
}

DishStudyConfigMgr::~DishStudyConfigMgr() { SvrLinks::Get().hasDishStudyConfig = nullptr; }

void DishStudyConfigMgr::Init() {
  rows.Load("config/dish_study");
  for (DishStudyConfig& row : rows.MutableRowsWhileLoading()) {
    // A missing dish manager takes the same path as a missing dish: null is passed on and logged
    // for the row.
    row.SetDishConfig(DishConfigMgr::INSTANCE != nullptr ? DishConfigMgr::INSTANCE->Get(row.dishId) : nullptr);
  }
  Log::Info("dishStudyConfig:{0}", JsonUtil::ToString(rows.Rows()));
}

const DishStudyConfig* DishStudyConfigMgr::GetByDishId(int dishId) const {
  return rows.First([&](const DishStudyConfig& r) { return r.dishId == dishId; });
}

}  // namespace lk
