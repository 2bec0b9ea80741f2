/*
 * Loads and logs the rows of the trader's goods table and finds a deal by its id.
 */
#include "rules/services/shop_config_mgr.h"

#include "rules/records/config/config_table_load.h"

namespace lk {

void ShopConfigMgr::Init() {
  rows.Load("config/shop_item");
  Log::Info("shop:{0}", JsonUtil::ToString(rows.Rows()));
}

const ShopItemConfig* ShopConfigMgr::Get(int id) const {
  return rows.First([&](const ShopItemConfig& row) { return row.id == id; });
}

}  // namespace lk
