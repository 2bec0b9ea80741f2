#pragma once

#include <functional>
#include <map>

#include "engine/core/single_instance.h"
#include "rules/records/config/config_table.h"
#include "rules/records/config/store_scene_config.h"

namespace lk {

// The six restaurants with their side rooms, prices and guests.
class StoreSceneConfigMgr : public ConfigMgrBase, public SingleInstance<StoreSceneConfigMgr> {
 public:
  using SingleInstance<StoreSceneConfigMgr>::INSTANCE;

  StoreSceneConfigMgr() : ConfigMgrBase(ConfigMgrKind::STORE_SCENE) {}

  // A scene id that comes twice is an error of the table.
  void Init() override;
  const StoreSceneConfig* Get(int sceneId) const;
  void IterateStoreSceneConfigList(const std::function<void(const StoreSceneConfig&)>& action) const;

 private:
  ConfigTable<StoreSceneConfig> storeSceneConfigList;
  std::map<int, const StoreSceneConfig*> bySceneId;
};

}  // namespace lk
