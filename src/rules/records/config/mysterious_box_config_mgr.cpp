/*
 * Decides what a gift box holds. Today's play time gives a level from 1 to 3, that level selects a
 * table row, and a weighted draw from the row gives the award level. The award level then sets the
 * coins or portions through the two fixed lists, while the choice between coins and dishes is made
 * separately.
 */
#include "rules/records/config/mysterious_box_config_mgr.h"

#include <cmath>

#include "foundation/util/random_util.h"
#include "rules/records/config/config_table_load.h"
#include "rules/records/profile/time_filter_svr.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/svr_links.h"

namespace lk {
namespace {

// Turns a 1-based award level into a list index. Levels outside 1 to 3 use the first entry, so a
// table row with level 4 cannot read past the lists.
std::size_t AwardIndex(int awardStep) {
  const int index = awardStep - 1;
  return index >= 0 && index < static_cast<int>(MysteriousBoxConfigMgr::coinRateList.size())
             ? static_cast<std::size_t>(index)
             : 0;
}

}  // namespace

void MysteriousBoxConfigMgr::Init() {
  mysteriousBoxConfigList.Load("config/mysterious_box");
  Log::Info("mysteriousBoxConfigList:{0}", JsonUtil::ToString(mysteriousBoxConfigList.Rows()));
}

int MysteriousBoxConfigMgr::GetOnlineLevel() const {
  const std::int64_t today = TimeFilterSvr::INSTANCE != nullptr ? TimeFilterSvr::INSTANCE->GetTodayOnlineTime() : 0;
  // Both limits are strict: exactly 30000 ms or exactly 900000 ms gives level 2.
  if (today > STEP_TWO_TIME) {
    return 3;
  }
  if (today < STEP_ONE_TIME) {
    return 1;
  }
  return 2;
}

const MysteriousBoxConfig* MysteriousBoxConfigMgr::GetAwardConfig(int awardStep) const {
  // Matched against the row's step, which is the play-time level that GetAwardLevel passes in, not
  // a drawn award level.
  return mysteriousBoxConfigList.First([awardStep](const MysteriousBoxConfig& row) { return row.step == awardStep; });
}

int MysteriousBoxConfigMgr::GetAwardLevel() const {
  const MysteriousBoxConfig* row = GetAwardConfig(GetOnlineLevel());
  if (row == nullptr) {
    return 1;
  }
  std::vector<int> weights;
  for (const MysteriousBoxAwardStep& step : row->awardStepList) {
    weights.push_back(step.awardRate);
  }
  const int index = RandomUtil::RandomIndexByWeight(weights);
  // The weights were pushed in list order, so the index fits awardStepList directly; a negative
  // index means nothing was drawn.
  return index < 0 ? 1 : row->awardStepList[static_cast<std::size_t>(index)].awardStep;
}

MysteriousBoxAwardEnum MysteriousBoxConfigMgr::GetAwardType() const {
  const auto& hasLack = SvrLinks::Get().hasLackingDemand;
  // An unset link counts as no lacking demand, so dishes come up only when a lack is reported.
  if (!hasLack || !hasLack()) {
    return MysteriousBoxAwardEnum::COIN;
  }
  return RandomUtil::RandomExclude(0, 2) == 0 ? MysteriousBoxAwardEnum::COIN : MysteriousBoxAwardEnum::DISH;
}

int MysteriousBoxConfigMgr::GetCoinCnt(int awardStep) const {
  const std::size_t i = AwardIndex(awardStep);
  const auto rate = static_cast<float>(coinRateList[i]);
  const auto level = static_cast<float>(UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1);
  const float r = RandomUtil::RandomInclude(0.8f, 1.0f);
  // At level 1 the power term is 0, leaving 500 coins per award level. At level 10 with award
  // level 2 and r = 1.0, it is 1.1 x (0.2589 x 80 x 200) + 1000, floored to 5557.
  const float coins = (static_cast<float>(i) * 0.1f + r) * ((std::pow(level, 0.1f) - 1.0f) * rate * 200.0f) +
                      static_cast<float>(awardStep) * 500.0f;
  return static_cast<int>(std::floor(coins));
}

int MysteriousBoxConfigMgr::GetDishCnt(int awardStep) const { return dishCntList[AwardIndex(awardStep)]; }

}  // namespace lk
