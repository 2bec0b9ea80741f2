#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/model/dish_inventory_data.h"
#include "rules/records/service/abstract_svr.h"

namespace lk {

struct DishConfig;
struct DishData;

// What the player owns of dishes beyond the board: the harvested-portion inventory, the unlocked dishes and the
// highest level ever reached per dish. Every harvest goes through here with its study bonus, new highest levels
// pay their coins here, and the free level-up offer on building is counted and drawn here. The dishes themselves
// live on the tiles of the tile service.
class DishSvr : public AbstractSvr, public SingleInstance<DishSvr> {
 public:
  using SingleInstance<DishSvr>::INSTANCE;

  DishSvr();
  ~DishSvr() override;

  bool CollectDocuments(DocumentBatch& batch) override;
  void Recovery(std::vector<DishInventoryData> inventory, std::vector<int> unlockDishIds,
                std::map<int, int> highestLevels);

  // Unlocking.
  void OnLevelUp(int level);
  void CheckUnlockDishByLevel(int level);
  void CheckUnlockDishByFormula();
  void CheckUnlockDishByFormula(int formulaId, int number);
  void UnlockDishById(int dishId);
  const std::vector<int>& GetUnlockDishIdList() const { return unlockDishIdList; }
  bool IsDishUnlock(int dishId) const;

  // Questions about the dishes on the board and the belt.
  int GetDishCnt(int dishId, int level) const;
  bool CheckExistDish(int dishId) const;
  int GetMaxDishLevel(int dishId) const;
  float GetDishProduceAbility(int dishId, int level) const;
  int GetDishDataTotalLevel(int dishId) const;
  void ForEachDish(const std::function<void(DishData&)>& action) const;
  void ForEachDish(int dishId, const std::function<void(DishData&)>& action) const;
  std::shared_ptr<DishData> ForEachDishAndFind(const std::function<bool(const DishData&)>& test) const;

  // The inventory. Reductions report the same positive amount as increases.
  const std::vector<DishInventoryData>& GetInventoryDataList() const { return dishInventoryDataList; }
  const std::map<int, int>& GetDishHighestLevelDict() const { return dishHighestLevelMap; }
  int GetInventoryCnt(int dishId);
  void IncreaseInventory(int dishId, int num);
  bool ReduceInventory(int dishId, int num);

  // Harvests: each moves portions with their study bonus into the inventory and empties the dishes.
  std::vector<DishInventoryData> HarvestByClick();
  DishInventoryData HarvestByNormalDishMerge(DishData& one, DishData& another);
  DishInventoryData HarvestBySpecialDishLevelUp(DishData& dish);
  DishInventoryData HarvestByDelete(DishData& dish);

  // After a level-up: a new highest level pays its coins and is announced.
  void CheckDishDataHighestLevel(DishData& dish);
  int CalRewardCoin(const DishData& dish) const;

  // The free level-up offered on building a normal dish.
  int GetFreeLevelUpRemainBuildDishNum() const;
  int GetContinuousNotClickFreeLevelUpAdNum() const;
  void OnBuildDish();
  bool ShouldFreeLevelUp(bool reset);
  int RandomFreeLevelUpLevel(int dishId) const;
  void ClickFreeLevelUp();
  void NotClickFreeLevelUpAd();
  void ResetFreeLevelUpRemainBuildDishNum();

 protected:
  void RealInit() override;

 private:
  void UnlockDish(const DishConfig& row);
  DishInventoryData& FindOrCreateEntry(int dishId);
  DishInventoryData HarvestOne(DishData& dish);
  void RunStartChecks();

  std::vector<DishInventoryData> dishInventoryDataList;
  std::vector<int> unlockDishIdList;
  std::map<int, int> dishHighestLevelMap;
};

}  // namespace lk
