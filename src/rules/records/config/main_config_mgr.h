#pragma once

#include "engine/core/single_instance.h"

namespace lk {

// Loads every table, strictly in the order of ConfigMgrKind, then checks the dish tables. A table that is missing
// or malformed ends the start with ConfigLoadError.
class MainConfigMgr : public SingleInstance<MainConfigMgr> {
 public:
  void Init();
};

}  // namespace lk
