/*
 * Keeps a saved list with one entry for each formula id and its count of copies. Increase adds
 * copies and passes the new total to the dish service, which may unlock a dish; Reduce takes
 * copies only when there are enough.
 */
#include "rules/services/formula_svr.h"

#include <algorithm>
#include <cstdint>

#include "rules/records/service/svr_document.h"
#include "rules/records/service/svr_save_path_config.h"
#include "rules/services/dish_svr.h"

namespace lk {

void FormulaSvr::RealInit() {
  formulaDataList =
      LoadSvrDocument<std::vector<FormulaData>>(SvrSavePathConfig::FORMULA).value_or(std::vector<FormulaData>{});
}

bool FormulaSvr::CollectDocuments(DocumentBatch& batch) {
  return AddSvrDocument(batch, SvrSavePathConfig::FORMULA, formulaDataList);
}

void FormulaSvr::RecoveryData(std::vector<FormulaData> dataList) {
  formulaDataList = std::move(dataList);
  MarkSave();
}

// The pointer is valid until the list grows or is replaced.
FormulaData* FormulaSvr::Get(int formulaId) {
  for (FormulaData& data : formulaDataList) {
    if (data.id == formulaId) {
      return &data;
    }
  }
  return nullptr;
}

// Adding an entry may move the list, which invalidates pointers and references obtained earlier.
FormulaData& FormulaSvr::GetOrCreate(int formulaId) {
  if (FormulaData* data = Get(formulaId)) {
    return *data;
  }
  return formulaDataList.emplace_back(formulaId, 0);
}

void FormulaSvr::Increase(int formulaId, int number) {
  FormulaData& data = GetOrCreate(formulaId);
  // Added in 64 bits and capped, so 2147483000 + 1000 gives 2147483647 instead of overflowing.
  data.number = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(data.number) + number, INT32_MAX));
  const int total = data.number;
  if (DishSvr::INSTANCE != nullptr) {
    DishSvr::INSTANCE->CheckUnlockDishByFormula(formulaId, total);
  }
  MarkSave();
}

bool FormulaSvr::Reduce(int formulaId, int num) {
  FormulaData& data = GetOrCreate(formulaId);
  if (data.number < num) {
    return false;
  }
  data.number -= num;
  MarkSave();
  return true;
}

}  // namespace lk
