#pragma once

#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/service/abstract_svr.h"
#include "rules/services/material_records.h"

namespace lk {

struct MaterialConditionConfig;

// The materials the player owns, which build and raise special dishes. Records appear on first use, in that
// order, and are never removed.
class MaterialSvr : public AbstractSvr, public SingleInstance<MaterialSvr> {
 public:
  using SingleInstance<MaterialSvr>::INSTANCE;

  MaterialSvr();
  ~MaterialSvr() override;

  bool CollectDocuments(DocumentBatch& batch) override;
  void RecoveryData(std::vector<MaterialData> dataList);
  const std::vector<MaterialData>& GetMaterialDataList() const { return materialDataList; }

  MaterialData* GetMaterialData(int materialId);
  MaterialData& GetOrCreateMaterialData(int materialId);
  void Increase(int materialId, int number);
  bool Reduce(int materialId, int num);
  // Every entry covered, each material by what all its lines need together; walks in order and stops at the
  // first short one.
  bool CheckMaterialConditionConfigMatch(const std::vector<MaterialConditionConfig>& list);
  // All or nothing.
  bool Reduce(const std::vector<MaterialConditionConfig>& list);
  // Tops every material up to exactly what the list needs of it (after an advertisement or a diamond payment).
  void WatchAdTakeNeedMaterial(const std::vector<MaterialConditionConfig>& list);
  int GetNeedNumOfMaterial(int materialId) const;
  bool CheckLackMaterial(int materialId);

 protected:
  void RealInit() override;

 private:
  std::vector<MaterialData> materialDataList;
};

}  // namespace lk
