#pragma once

#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/model/drink_inventory_data.h"
#include "rules/records/service/abstract_svr.h"

namespace lk {

// The drink machine's stock, by drink id in ascending order.
class DrinkSvr : public AbstractSvr, public SingleInstance<DrinkSvr> {
 public:
  using SingleInstance<DrinkSvr>::INSTANCE;

  DrinkSvr() : AbstractSvr(SvrKind::DRINK) {}

  bool CollectDocuments(DocumentBatch& batch) override;

  const std::vector<DrinkInventoryData>& GetDrinkInventoryDataList() const { return drinkInventoryDataList; }
  int GetInventoryCnt(int drinkId);
  void IncreaseInventory(int drinkId, int num);
  // Reports the same positive amount as an increase.
  bool ReduceInventory(int drinkId, int num);

 protected:
  void RealInit() override;

 private:
  DrinkInventoryData& FindOrCreate(int drinkId);

  std::vector<DrinkInventoryData> drinkInventoryDataList;
};

}  // namespace lk
