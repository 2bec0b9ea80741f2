#pragma once

#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/service/abstract_svr.h"
#include "rules/services/material_records.h"

namespace lk {

// The study level of every studied dish: each level adds a share to the dish's harvests, and a level is bought
// with coins. There is one record per study row from the first start on.
class DishStudySvr : public AbstractSvr, public SingleInstance<DishStudySvr> {
 public:
  using SingleInstance<DishStudySvr>::INSTANCE;

  DishStudySvr() : AbstractSvr(SvrKind::DISH_STUDY) {}

  bool CollectDocuments(DocumentBatch& batch) override;
  void Recovery(std::vector<DishStudyData> dishStudyDataList);

  // Sorted again first: the dishes' unlock state may have changed.
  std::vector<DishStudyData>& GetList();
  DishStudyData* GetData(int dishId);
  // The extra portions a harvest of `originProductNum` gets from the dish's study.
  int GetAppendNum(int dishId, int originProductNum) const;
  bool DishStudyUpgrade(DishStudyData& data);

 protected:
  void RealInit() override;

 private:
  // Links every record to its row (dropping those without one, holding levels within the row) and adds a level-0
  // record for every row that has none, then sorts.
  void CreateIfNeedAndSort();
  void Sort();

  std::vector<DishStudyData> dishStudyDataList;
};

}  // namespace lk
