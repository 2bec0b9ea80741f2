/*
 * Keeps one watch time per diamond offer in a saved list, loading the document on first use if the
 * service has not started yet.
 */
#include "rules/services/bank_svr.h"

#include "foundation/json/json_util.h"
#include "foundation/util/log.h"
#include "rules/records/service/svr_document.h"
#include "rules/records/service/svr_save_path_config.h"

namespace lk {

void BankSvr::Load() {
  bankDataList = LoadSvrDocument<std::vector<BankData>>(SvrSavePathConfig::BANK).value_or(std::vector<BankData>{});
  loaded = true;
  Log::Info("load : {0}", JsonUtil::ToString(bankDataList));
}

bool BankSvr::CollectDocuments(DocumentBatch& batch) {
  Log::Info("save...{0}", JsonUtil::ToString(bankDataList));
  return AddSvrDocument(batch, SvrSavePathConfig::BANK, bankDataList);
}

void BankSvr::SaveBankDataById(int id, std::int64_t watchTime) {
  if (!loaded) {
    Load();
  }
  // An existing entry is updated in place, so saving through here adds no second entry for an id,
  // and lookups can stop at the first match.
  for (BankData& data : bankDataList) {
    if (data.id == id) {
      data.watchTime = watchTime;
      MarkSave();
      return;
    }
  }
  BankData& added = bankDataList.emplace_back();
  added.id = id;
  added.watchTime = watchTime;
  MarkSave();
}

std::int64_t BankSvr::GetLastWatchTimeById(int id) {
  if (!loaded) {
    Load();
  }
  for (const BankData& data : bankDataList) {
    if (data.id == id) {
      return data.watchTime;
    }
  }
  // An unknown id reads as 0 and adds no entry.
  return 0;
}

}  // namespace lk
