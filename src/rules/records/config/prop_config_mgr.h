#pragma once

#include <string>

#include "engine/core/single_instance.h"
#include "rules/records/config/config_table.h"
#include "rules/records/config/prop_config.h"

namespace lk {

struct PropData;

// The prop table, read store-first: the server may replace it with a newer copy. Prop names are fixed texts.
class PropConfigMgr : public ConfigMgrBase, public SingleInstance<PropConfigMgr> {
 public:
  using SingleInstance<PropConfigMgr>::INSTANCE;

  static constexpr int BENEFIT_ID = 0;
  static constexpr int SYNTHETIC_ID = 1;
  static constexpr int OTHERS_ID = 2;

  PropConfigMgr() : ConfigMgrBase(ConfigMgrKind::PROP) {}

  void Init() override;

  // The last row with that id; null when none.
  const PropConfig* Get(int configId) const;
  const std::vector<PropConfig>& GetAll() const { return propConfigList.Rows(); }

  // The section of the prop window in which a kind stands.
  static int GetSortIndex(PropTypeEnum type);
  static std::string GetPropName(PropTypeEnum type);
  // The validity as text: "永久" for a permanent prop, else hours, minutes and seconds ("1h30m").
  static std::string GetPropDescription(const PropConfig* config);
  static std::string GetPropDescription(const PropData* data);

 private:
  ConfigTable<PropConfig> propConfigList;
};

}  // namespace lk
