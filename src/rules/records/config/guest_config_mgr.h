#pragma once

#include <map>
#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/config/config_table.h"
#include "rules/records/config/guest_config.h"

namespace lk {

// The guest handbook's groups and the special guests' appointment lines.
class GuestConfigMgr : public ConfigMgrBase, public SingleInstance<GuestConfigMgr> {
 public:
  using SingleInstance<GuestConfigMgr>::INSTANCE;

  GuestConfigMgr() : ConfigMgrBase(ConfigMgrKind::GUEST) {}

  void Init() override;
  const std::vector<SceneGuestConfig>& GetAllSceneGuestData() const { return sceneGuestList.Rows(); }
  // The first guest with that id, searching the groups in order.
  const GuestConfig* Get(int id) const;
  const SpecialGuestWordConfig* GetSpecialGuestWordConfig(int id) const;

 private:
  ConfigTable<SceneGuestConfig> sceneGuestList;
  ConfigTable<SpecialGuestWordConfig> specialGuestWordList;
  std::map<int, const SpecialGuestWordConfig*> wordsById;
};

}  // namespace lk
