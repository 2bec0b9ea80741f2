#pragma once

#include <vector>

#include "foundation/json/json_fields.h"
#include "rules/records/enums/prop_type_enum.h"

namespace lk {

// Boosts of the kinds in `mergeList` merge into one of `mergeType`.
struct BuffMergeConfig {
  PropTypeEnum mergeType = PropTypeEnum::NONE;
  std::vector<PropTypeEnum> mergeList;
  LK_JSON_FIELDS(BuffMergeConfig, mergeType, mergeList)
};

// When a boost of `breakType` ends, the kinds in `breakList` come back.
struct BuffBreakConfig {
  PropTypeEnum breakType = PropTypeEnum::NONE;
  std::vector<PropTypeEnum> breakList;
  LK_JSON_FIELDS(BuffBreakConfig, breakType, breakList)
};

}  // namespace lk
