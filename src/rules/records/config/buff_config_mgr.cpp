/*
 * Holds a fixed set of merge and break rules that Init fills and the look-ups scan in order.
 * Before Init the lists are empty, so the look-ups find nothing. CheckCanBreak hands out a pointer
 * into its list, which the next Init invalidates, while CheckCanMerge and TryBreakBuff return
 * copies.
 */
#include "rules/records/config/buff_config_mgr.h"

#include <algorithm>

#include "rules/records/config/prop_config_mgr.h"

namespace lk {

void BuffConfigMgr::Init() {
  // Clearing first keeps a repeated Init from doubling the rules.
  buffMergeConfigList.clear();
  buffBreakConfigList.clear();
  buffMergeConfigList.push_back(
      {PropTypeEnum::TREBLE_EARN, {PropTypeEnum::DOUBLE_EARN, PropTypeEnum::PERMANENT_DOUBLE_EARN}});
  buffBreakConfigList.push_back({PropTypeEnum::TREBLE_EARN, {PropTypeEnum::PERMANENT_DOUBLE_EARN}});
}

std::vector<BuffMergeConfig> BuffConfigMgr::CheckCanMerge(PropTypeEnum type) const {
  std::vector<BuffMergeConfig> result;
  for (const BuffMergeConfig& rule : buffMergeConfigList) {
    if (std::find(rule.mergeList.begin(), rule.mergeList.end(), type) != rule.mergeList.end()) {
      result.push_back(rule);
    }
  }
  return result;
}

const BuffBreakConfig* BuffConfigMgr::CheckCanBreak(PropTypeEnum type) const {
  const BuffBreakConfig* found = nullptr;
  for (const BuffBreakConfig& rule : buffBreakConfigList) {
    if (rule.breakType == type) {
      found = &rule;
    }
  }
  return found;
}

std::optional<std::vector<PropTypeEnum>> BuffConfigMgr::TryBreakBuff(PropTypeEnum type) const {
  // TREBLE_EARN gives a list holding PERMANENT_DOUBLE_EARN; DOUBLE_EARN has no break rule and
  // gives nullopt.
  const BuffBreakConfig* rule = CheckCanBreak(type);
  if (rule == nullptr) {
    return std::nullopt;
  }
  return rule->breakList;
}

std::string BuffConfigMgr::GetBuffName(PropTypeEnum type) { return PropConfigMgr::GetPropName(type); }

}  // namespace lk
