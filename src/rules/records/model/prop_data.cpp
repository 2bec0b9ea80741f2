/*
 * Links an owned prop to its table row by id at each call and orders props for sorting. With no
 * config manager, each prop counts as rowless.
 */
#include "rules/records/model/prop_data.h"

#include "rules/records/config/prop_config.h"
#include "rules/records/config/prop_config_mgr.h"

namespace lk {

const PropConfig* PropData::config() const {
  return PropConfigMgr::INSTANCE != nullptr ? PropConfigMgr::INSTANCE->Get(id) : nullptr;
}

int PropData::GetPropSortIndex(int propId) {
  for (const int index : PROP_SORT_INDEX) {
    if (index == propId) {
      return index;
    }
  }
  // Kinds outside the list share index 0: kind 101 gives 0 and sorts before kind 1, which gives 1.
  return 0;
}

int PropData::CompareTo(const PropData* other) const {
  if (other == nullptr) {
    return 1;
  }
  const PropConfig* mine = config();
  const PropConfig* theirs = other->config();
  if (mine == nullptr || theirs == nullptr) {
    if (mine != nullptr) {
      return -1;
    }
    if (theirs != nullptr) {
      return 1;
    }
    // Two rowless props order by id, as they have no kind to compare.
    return id < other->id ? -1 : (id > other->id ? 1 : 0);
  }
  const int a = GetPropSortIndex(static_cast<int>(mine->type));
  const int b = GetPropSortIndex(static_cast<int>(theirs->type));
  if (a != b) {
    return a < b ? -1 : 1;
  }
  if (mine->validityTimeMs == theirs->validityTimeMs) {
    return 0;
  }
  return mine->validityTimeMs < theirs->validityTimeMs ? -1 : 1;
}

}  // namespace lk
