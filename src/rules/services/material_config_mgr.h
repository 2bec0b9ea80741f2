#pragma once

#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/config/config_table.h"
#include "rules/services/material_records.h"

namespace lk {

// The material table.
class MaterialConfigMgr : public ConfigMgrBase, public SingleInstance<MaterialConfigMgr> {
 public:
  using SingleInstance<MaterialConfigMgr>::INSTANCE;
  MaterialConfigMgr() : ConfigMgrBase(ConfigMgrKind::MATERIAL) {}
  void Init() override;
  // Logs an error when there is none.
  const MaterialConfig* Get(int materialId) const;
  const std::vector<MaterialConfig>& GetList() const { return rows.Rows(); }

 private:
  ConfigTable<MaterialConfig> rows;
};

// The formula table.
class FormulaConfigMgr : public ConfigMgrBase, public SingleInstance<FormulaConfigMgr> {
 public:
  using SingleInstance<FormulaConfigMgr>::INSTANCE;
  FormulaConfigMgr() : ConfigMgrBase(ConfigMgrKind::FORMULA) {}
  void Init() override;
  const FormulaConfig* Get(int formulaId) const;

 private:
  ConfigTable<FormulaConfig> rows;
};

// The dish-study table, each row linked to its dish row; it loads after the dish tables.
class DishStudyConfigMgr : public ConfigMgrBase, public SingleInstance<DishStudyConfigMgr> {
 public:
  using SingleInstance<DishStudyConfigMgr>::INSTANCE;
  // Lets the dish table's start-up check ask whether a dish has a study row.
  DishStudyConfigMgr();
  ~DishStudyConfigMgr() override;
  DishStudyConfigMgr(const DishStudyConfigMgr&) = delete;
  DishStudyConfigMgr& operator=(const DishStudyConfigMgr&) = delete;
  void Init() override;
  const DishStudyConfig* GetByDishId(int dishId) const;
  const std::vector<DishStudyConfig>& GetList() const { return rows.Rows(); }

 private:
  ConfigTable<DishStudyConfig> rows;
};

}  // namespace lk
