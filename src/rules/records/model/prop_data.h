#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/json/json_fields.h"

namespace lk {

struct PropConfig;

// A link from a record to the view that shows it while it is shown. It is never stored: the document holds null.
struct ViewLink {
  std::weak_ptr<void> target;
};

// An owned prop: which row, when it was obtained (device clock) and how many. A record whose id has no row in the
// prop table is kept but cannot be used; it sorts last.
struct PropData {
  static constexpr std::array<int, 15> PROP_SORT_INDEX = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

  int id = 0;
  std::int64_t obtainTime = 0;
  int count = 0;
  ViewLink item;

  LK_JSON_FIELDS(PropData, id, obtainTime, count, item)

  // The row of the prop table; null when it has none.
  const PropConfig* config() const;
  static int GetPropSortIndex(int propId);
  // By the sort index of the kind (permanent kinds and treble earnings first), then by validity; rowless last.
  int CompareTo(const PropData* other) const;
};

// The prop service's document: at most one record per prop id, kept sorted.
struct PropTotalData {
  std::vector<PropData> ownPropList;
  LK_JSON_FIELDS(PropTotalData, ownPropList)
};

}  // namespace lk
