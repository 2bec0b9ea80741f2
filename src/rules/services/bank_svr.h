#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/service/abstract_svr.h"
#include "rules/services/bank_records.h"

namespace lk {

// Remembers, for each of the bank's diamond offers, when its advertisement was last started and rewarded; the
// bank offers it again on another calendar day.
class BankSvr : public AbstractSvr, public SingleInstance<BankSvr> {
 public:
  using SingleInstance<BankSvr>::INSTANCE;

  BankSvr() : AbstractSvr(SvrKind::BANK) {}

  bool CollectDocuments(DocumentBatch& batch) override;

  const std::vector<BankData>& GetBankDataList() const { return bankDataList; }
  void SaveBankDataById(int id, std::int64_t watchTime);
  // Loads the document first when the service has not started yet; 0 when never watched.
  std::int64_t GetLastWatchTimeById(int id);

 protected:
  void RealInit() override { Load(); }

 private:
  void Load();

  std::vector<BankData> bankDataList;
  bool loaded = false;
};

}  // namespace lk
