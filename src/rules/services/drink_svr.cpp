/*
 * Loads, saves and changes the drink stock, kept in ascending drink id order. Each access goes
 * through FindOrCreate, and successful changes mark the service for saving before they raise the
 * inventory event.
 */
#include "rules/services/drink_svr.h"

#include <algorithm>
#include <cstdint>

#include "rules/events/drink_machine_event.h"
#include "rules/records/service/svr_document.h"
#include "rules/records/service/svr_save_path_config.h"

namespace lk {

void DrinkSvr::RealInit() {
  drinkInventoryDataList = LoadSvrDocument<std::vector<DrinkInventoryData>>(SvrSavePathConfig::DRINK_INVENTORY)
                               .value_or(std::vector<DrinkInventoryData>{});
  std::stable_sort(drinkInventoryDataList.begin(), drinkInventoryDataList.end(),
                   [](const DrinkInventoryData& a, const DrinkInventoryData& b) { return a.drinkId < b.drinkId; });
}

bool DrinkSvr::CollectDocuments(DocumentBatch& batch) {
  return AddSvrDocument(batch, SvrSavePathConfig::DRINK_INVENTORY, drinkInventoryDataList);
}

// Asking for an unknown drink adds an entry before the first larger id. The reference is valid
// only until another insert.
DrinkInventoryData& DrinkSvr::FindOrCreate(int drinkId) {
  for (DrinkInventoryData& entry : drinkInventoryDataList) {
    if (entry.drinkId == drinkId) {
      return entry;
    }
  }
  const auto at = std::find_if(drinkInventoryDataList.begin(), drinkInventoryDataList.end(),
                               [&](const DrinkInventoryData& entry) { return entry.drinkId > drinkId; });
  return *drinkInventoryDataList.insert(at, DrinkInventoryData(drinkId));
}

int DrinkSvr::GetInventoryCnt(int drinkId) { return FindOrCreate(drinkId).num; }

void DrinkSvr::IncreaseInventory(int drinkId, int num) {
  DrinkInventoryData& entry = FindOrCreate(drinkId);
  // Adding in 64 bits avoids int overflow: 2147483647 plus 1 stays at 2147483647.
  entry.num = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(entry.num) + num, INT32_MAX));
  MarkSave();
  DrinkMachineEvent::ON_DRINK_INVENTORY_CHANGE.Raise(drinkId, num);
}

bool DrinkSvr::ReduceInventory(int drinkId, int num) {
  DrinkInventoryData& entry = FindOrCreate(drinkId);
  // Too small a stock is left whole: 4 held and 5 asked keeps 4, without an event.
  if (entry.num < num) {
    return false;
  }
  entry.num -= num;
  MarkSave();
  DrinkMachineEvent::ON_DRINK_INVENTORY_CHANGE.Raise(drinkId, num);
  return true;
}

}  // namespace lk
