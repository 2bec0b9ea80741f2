#pragma once

#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/service/abstract_svr.h"
#include "rules/services/material_records.h"

namespace lk {

// The formulas (recipes) the player has collected; enough copies of one unlock its dish.
class FormulaSvr : public AbstractSvr, public SingleInstance<FormulaSvr> {
 public:
  using SingleInstance<FormulaSvr>::INSTANCE;

  FormulaSvr() : AbstractSvr(SvrKind::FORMULA) {}

  bool CollectDocuments(DocumentBatch& batch) override;
  void RecoveryData(std::vector<FormulaData> dataList);
  const std::vector<FormulaData>& GetList() const { return formulaDataList; }

  FormulaData* Get(int formulaId);
  FormulaData& GetOrCreate(int formulaId);
  // Unlocks every dish that the new count of copies unlocks.
  void Increase(int formulaId, int number);
  bool Reduce(int formulaId, int num);

 protected:
  void RealInit() override;

 private:
  std::vector<FormulaData> formulaDataList;
};

}  // namespace lk
