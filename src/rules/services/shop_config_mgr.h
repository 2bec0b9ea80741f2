/*
 * Holds the table of deals from which the shop service draws its slots and reads their prices.
 * Init must fill the rows before Get or GetList can find anything.
 */
#pragma once

#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/config/config_table.h"
#include "rules/services/shop_records.h"

namespace lk {

// The trader's goods table.
class ShopConfigMgr : public ConfigMgrBase, public SingleInstance<ShopConfigMgr> {
 public:
  using SingleInstance<ShopConfigMgr>::INSTANCE;
  ShopConfigMgr() : ConfigMgrBase(ConfigMgrKind::SHOP) {}
  void Init() override;
  const ShopItemConfig* Get(int id) const;
  const std::vector<ShopItemConfig>& GetList() const { return rows.Rows(); }

 private:
  ConfigTable<ShopItemConfig> rows;
};

}  // namespace lk
