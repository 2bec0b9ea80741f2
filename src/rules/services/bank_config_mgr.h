/*
 * Gives the bank's exchange rows and diamond offers one shared home, filled by Init and read
 * through the getters.
 */
#pragma once

#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/config/config_table.h"
#include "rules/services/bank_records.h"

namespace lk {

// The bank's two tables, in display order.
class BankConfigMgr : public ConfigMgrBase, public SingleInstance<BankConfigMgr> {
 public:
  using SingleInstance<BankConfigMgr>::INSTANCE;
  BankConfigMgr() : ConfigMgrBase(ConfigMgrKind::BANK) {}
  void Init() override;
  // Both getters return references, so a caller needing rows beyond this object's life must copy
  // them.
  const std::vector<BankExchangeCoinConfig>& GetBankExchangeCoinConfigList() const { return exchange.Rows(); }
  const std::vector<BankDiamondConfig>& GetBankDiamondConfigList() const { return diamond.Rows(); }

 private:
  ConfigTable<BankExchangeCoinConfig> exchange;
  ConfigTable<BankDiamondConfig> diamond;
};

}  // namespace lk
