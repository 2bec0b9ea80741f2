/*
 * Builds the order-size table in code and draws a size from the entry that fits the player's
 * level. Init must run before any draw, because it fills the table and puts it in the descending
 * order the look-up relies on.
 */
#include "rules/records/config/demand_config_mgr.h"

#include <algorithm>

#include "foundation/util/random_util.h"
#include "rules/records/config/config_table_load.h"

namespace lk {

void DemandConfigMgr::Init() {
  demandCntConfigs = {
      {1, {{1, 100}}},
      {3, {{1, 50}, {2, 50}}},
      {6, {{1, 20}, {2, 30}, {3, 50}}},
      {13, {{1, 10}, {2, 20}, {3, 30}, {4, 40}}},
      {21, {{2, 10}, {3, 20}, {4, 30}, {5, 40}}},
      {31, {{2, 5}, {3, 15}, {4, 25}, {5, 30}, {6, 25}}},
  };
  std::stable_sort(demandCntConfigs.begin(), demandCntConfigs.end(),
                   [](const DemandCntConfigs& a, const DemandCntConfigs& b) { return a.level > b.level; });
}

int DemandConfigMgr::GetDemandCnt(int level) const {
  for (const DemandCntConfigs& entry : demandCntConfigs) {
    if (entry.level > level) {
      continue;
    }
    std::vector<int> weights;
    for (const DemandCntConfig& config : entry.configs) {
      weights.push_back(config.rate);
    }
    // Level 7 passes over 31, 21 and 13 and draws from entry 6.
    const int index = RandomUtil::RandomIndexByWeight(weights);
    return index < 0 ? -1 : entry.configs[static_cast<std::size_t>(index)].cnt;
  }
  return -1;
}

}  // namespace lk
