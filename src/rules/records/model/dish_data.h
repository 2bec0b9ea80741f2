#pragma once

#include <string>
#include <vector>

#include "foundation/json/json_fields.h"

namespace lk {

struct DishConfig;
struct MaterialConditionConfig;

// A dish on a tile: its row, level, build and production timers (milliseconds) and the portions it holds. Level
// 0 while a normal dish is built or a special dish waits for its materials. Its timers restart at every level
// change and every harvest.
struct DishData {
  static constexpr int BUILDING_PROD_MS = 100000000;

  const DishConfig* config = nullptr;  // written as the row; after loading the owner links the table's row
  int buildFinishTargetLevel = 1;
  int id = 0;
  int level = 0;
  int remainBuildMs = 0;
  int remainProduceMs = 0;
  int totalRemainProduceMs = 0;
  int productNum = 0;
  int rewardCoinForNewHighestLevel = 0;

  LK_JSON_FIELDS(DishData, config, buildFinishTargetLevel, id, level, remainBuildMs, remainProduceMs,
                 totalRemainProduceMs, productNum, rewardCoinForNewHighestLevel)

  DishData() = default;
  DishData(const DishConfig* row, int level);

  void SetConfig(const DishConfig* row);
  const DishConfig& Config() const;
  int GetMaxLevel() const;

  void SetProduceMs();
  int CurProdMs() const;
  // 0 while the dish has no level yet.
  int CurCapacity() const;
  const std::vector<MaterialConditionConfig>& CurLevelUpNeedMaterial() const;
  bool ReachCapacity() const { return productNum >= CurCapacity(); }
  float BuildProgress() const;
  float ProduceProgress() const;
  bool CanBuild() const;
  bool CanLevelUp() const;
  bool CanMergeWith(const DishData& other) const;

  // Advances production by `ms`: a long step yields several portions, and the remainder carries into the next.
  void RefreshProducing(int ms);
  // Empties the dish; the partial progress towards the next portion is dropped.
  void ResetProductNum();

  std::string ToString() const;
  // By id, then by level from high to low.
  int CompareTo(const DishData& other) const;
};

}  // namespace lk
