#pragma once

#include "foundation/json/json_fields.h"

namespace lk {

// One material requirement: so many units of one material.
struct MaterialConditionConfig {
  int id = 0;
  int number = 0;
  LK_JSON_FIELDS(MaterialConditionConfig, id, number)
};

}  // namespace lk
