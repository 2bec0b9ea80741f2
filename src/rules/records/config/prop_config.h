#pragma once

#include <cstdint>

#include "foundation/json/json_fields.h"
#include "rules/records/enums/prop_type_enum.h"

namespace lk {

// A row of the prop table: the boost a prop gives when it is used, and for how long. A row without a validity is
// permanent (-1).
struct PropConfig {
  int id = 0;
  PropTypeEnum type = PropTypeEnum::NONE;
  std::int64_t validityTimeMs = -1;
  LK_JSON_FIELDS(PropConfig, id, type, validityTimeMs)
};

}  // namespace lk
