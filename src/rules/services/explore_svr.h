#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/config/item_config.h"
#include "rules/records/enums/dish_type_enum.h"
#include "rules/records/service/abstract_svr.h"
#include "rules/services/explore_records.h"

namespace lk {

// Expeditions to the areas of the map, one at a time. A normal one costs the area's coins and time (halved once
// by an advertisement, or finished at once for diamonds) and draws its reward when collected, with a pity counter
// that favours a formula after every expedition without one. A special one costs diamonds and brings a dish
// unlock drawn when it starts.
class ExploreSvr : public AbstractSvr, public SingleInstance<ExploreSvr> {
 public:
  using SingleInstance<ExploreSvr>::INSTANCE;
  static constexpr double ONE_MINUTE = 60000.0;
  static constexpr int SPECIAL_EXPLORE_COST_DIAMOND = 30;
  static constexpr std::int64_t SPECIAL_NORMAL_DISH_DURATION = 21600000;
  static constexpr std::int64_t SPECIAL_SPECIAL_DISH_DURATION = 28800000;

  ExploreSvr() : AbstractSvr(SvrKind::EXPLORE) {}

  bool CollectDocuments(DocumentBatch& batch) override;
  void OnEachRefresh(int ms);
  void RecoverExploreData(ExploreData data);

  int StartExplore(int areaId);
  // -1 when the area leads to no locked dish of that type; nothing is taken then.
  int StartSpecialExplore(int areaId, DishTypeEnum dishType);
  int CalculateFinishExploreCostDiamond(int areaId) const;
  int DiamondAccelerate(int areaId);
  int AdAccelerate(int areaId);
  // The items granted, or nothing when the area has no finished expedition.
  std::optional<std::vector<ItemConfig>> GetExploreReward(int areaId);
  // Grants everything but the formulas once more, and takes the formulas out of the caller's list.
  void AdGetExtraExploreReward(std::vector<ItemConfig>* exploreRewardList);

  ExploreAreaData* GetCurrentExploreAreaData();
  std::int64_t GetRestExploreTimeMs() const { return restExploreTime; }
  std::int64_t GetCurrentExploreTotalTimeMs() const;
  ExploreData& GetExploreData() { return exploreData; }

  ExploreAreaData* GetExploreAreaData(int areaId);
  bool CheckExploreAreaDataStatus(int areaId, ExploreAreaStatusEnum status) const;
  bool ExistUnfinishedExplore() const;
  bool UpdateExploreAreaDataStatus(int areaId, ExploreAreaStatusEnum status);
  bool UpdateExploreAreaDataUseAccelerate(int areaId, bool useHalf);
  void CheckAndUpdateExploreAreaDataStatus(int areaId);
  void CheckAndUpdateAllExploreAreaDataStatus();
  void InitRestExploreTime();

  // The weights [dish, formula, material] of a normal expedition's first draw.
  static std::vector<int> FirstDrawWeights(int openFormulaCount, int notGetFormulaNumber);

 protected:
  void RealInit() override;

 private:
  void DropRowless();
  void FinishExplore(int areaId);
  std::int64_t DurationOf(const ExploreAreaData& area) const;
  std::vector<ItemConfig> GetNormalExploreReward(int areaId) const;

  ExploreData exploreData;
  std::int64_t restExploreTime = 0;
};

}  // namespace lk
