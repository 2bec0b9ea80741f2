#pragma once

#include <cstdint>
#include <map>

#include "foundation/json/json_fields.h"
#include "rules/records/enums/prop_type_enum.h"

namespace lk {

// An active boost: its kind, its start by the device clock and its duration (-1 for a permanent one).
struct BuffData {
  static constexpr std::int64_t PERMANENT = -1;

  PropTypeEnum type = PropTypeEnum::NONE;
  std::int64_t effectiveStartTimeMs = 0;
  std::int64_t validityTimeMs = 0;

  LK_JSON_FIELDS(BuffData, type, effectiveStartTimeMs, validityTimeMs)

  // What is left now, by the device clock; zero or less once it has run out. Meaningless for a permanent boost.
  std::int64_t RestTimeMs() const;
  std::int64_t RestTimeMs(std::int64_t nowMs) const { return effectiveStartTimeMs + validityTimeMs - nowMs; }
};

// The buff service's document: at most one boost of each kind, keyed by the kind's name.
struct BuffTotalData {
  std::map<PropTypeEnum, BuffData> buffMap;
  LK_JSON_FIELDS(BuffTotalData, buffMap)
};

}  // namespace lk
