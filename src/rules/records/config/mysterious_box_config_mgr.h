#pragma once

#include <array>
#include <cstdint>

#include "engine/core/single_instance.h"
#include "rules/records/config/config_table.h"
#include "rules/records/config/mysterious_box_config.h"
#include "rules/records/enums/shop_enums.h"

namespace lk {

// The gift box of the dining room: which award level it draws at today's play-time level, and how many coins or
// portions an award level is worth.
class MysteriousBoxConfigMgr : public ConfigMgrBase, public SingleInstance<MysteriousBoxConfigMgr> {
 public:
  using SingleInstance<MysteriousBoxConfigMgr>::INSTANCE;

  static constexpr std::array<int, 3> coinRateList = {60, 80, 100};
  static constexpr std::array<int, 3> dishCntList = {30, 50, 80};
  static constexpr std::int64_t STEP_ONE_TIME = 30000;
  static constexpr std::int64_t STEP_TWO_TIME = 900000;

  MysteriousBoxConfigMgr() : ConfigMgrBase(ConfigMgrKind::MYSTERIOUS_BOX) {}

  void Init() override;

  // 1 below 30 s of play today, 3 above 15 min, else 2.
  int GetOnlineLevel() const;
  const MysteriousBoxConfig* GetAwardConfig(int awardStep) const;
  // 1 when the table has no row for today's level.
  int GetAwardLevel() const;
  MysteriousBoxAwardEnum GetAwardType() const;
  int GetCoinCnt(int awardStep) const;
  int GetDishCnt(int awardStep) const;

 private:
  ConfigTable<MysteriousBoxConfig> mysteriousBoxConfigList;
};

}  // namespace lk
