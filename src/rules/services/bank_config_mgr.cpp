/*
 * Fills the bank's two tables from their configuration paths, then logs the rows each table holds
 * after loading.
 */
#include "rules/services/bank_config_mgr.h"

#include "rules/records/config/config_table_load.h"

namespace lk {

void BankConfigMgr::Init() {
  exchange.Load("config/bank_exchange_coin");
  diamond.Load("config/bank_Diamond");
  Log::Info("Bank exchange coin:{0}", JsonUtil::ToString(exchange.Rows()));
  Log::Info("Bank diamond:{0}", JsonUtil::ToString(diamond.Rows()));
}

}  // namespace lk
