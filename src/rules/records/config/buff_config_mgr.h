#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/config/buff_rule_config.h"
#include "rules/records/config/config_table.h"

namespace lk {

// The compiled-in rules by which boosts merge (double earnings twice make treble) and break (treble earnings
// ending gives back the permanent double).
class BuffConfigMgr : public ConfigMgrBase, public SingleInstance<BuffConfigMgr> {
 public:
  using SingleInstance<BuffConfigMgr>::INSTANCE;

  BuffConfigMgr() : ConfigMgrBase(ConfigMgrKind::BUFF) {}

  void Init() override;

  // Every merge rule that takes this kind, in rule order.
  std::vector<BuffMergeConfig> CheckCanMerge(PropTypeEnum type) const;
  // The last break rule of this kind; null when none.
  const BuffBreakConfig* CheckCanBreak(PropTypeEnum type) const;
  // The kinds that come back when this one ends; nothing when no rule breaks it.
  std::optional<std::vector<PropTypeEnum>> TryBreakBuff(PropTypeEnum type) const;
  static std::string GetBuffName(PropTypeEnum type);

 private:
  std::vector<BuffMergeConfig> buffMergeConfigList;
  std::vector<BuffBreakConfig> buffBreakConfigList;
};

}  // namespace lk
