/*
 * Initialises the table managers by counting through the ConfigMgrKind values from DISH to PROP; a
 * kind outside that span is not loaded here.
 */
#include "rules/records/config/main_config_mgr.h"

#include "foundation/util/log.h"
#include "rules/records/config/config_table.h"
#include "rules/records/config/dish_config_mgr.h"

namespace lk {

void MainConfigMgr::Init() {
  Log::Info("MainConfigMgr.Init");
  for (int kind = static_cast<int>(ConfigMgrKind::DISH); kind <= static_cast<int>(ConfigMgrKind::PROP); ++kind) {
    if (ConfigMgrBase* mgr = ConfigMgrBase::Find(static_cast<ConfigMgrKind>(kind))) {
      mgr->Init();
    } else {
      // An unregistered manager is only logged, and the later kinds still load.
      Log::Warning("no table manager of kind {0}", kind);
    }
  }
  // Runs after the loop, when the other tables are in place.
  if (DishConfigMgr::INSTANCE != nullptr) {
    DishConfigMgr::INSTANCE->Check();
  }
}

}  // namespace lk
