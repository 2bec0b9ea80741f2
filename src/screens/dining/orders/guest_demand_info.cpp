/*
 * Prices one seated guest's order and carries it from unfinished to finished once the stock covers
 * it. Init fixes the amount from the lines already in demandDataList, so these must be filled in
 * first. After that TryFinishDemand drives the order: the whole list is compared with the dish and
 * drink stock, and only then is anything taken.
 */
#include "screens/dining/orders/guest_demand_info.h"

#include <algorithm>
#include <cmath>

#include "rules/records/enums/task_enums.h"
#include "rules/services/achievement_svr.h"
#include "rules/services/dish_svr.h"
#include "rules/services/drink_svr.h"
#include "rules/services/store_scene_svr.h"
#include "rules/services/table_svr.h"

namespace lk {

namespace {
bool IsDish(ItemTypeEnum type) { return type == ItemTypeEnum::DISH_IN_TILE || type == ItemTypeEnum::DISH_IN_INVENTORY; }

// A missing service, or a type that is neither dish nor drink, counts as zero held, so a line
// asking for one or more stays uncovered.
int Held(const DemandData& line) {
  if (IsDish(line.type)) {
    return DishSvr::INSTANCE != nullptr ? DishSvr::INSTANCE->GetInventoryCnt(line.id) : 0;
  }
  if (line.type == ItemTypeEnum::DRINK) {
    return DrinkSvr::INSTANCE != nullptr ? DrinkSvr::INSTANCE->GetInventoryCnt(line.id) : 0;
  }
  return 0;
}
}  // namespace

void GuestDemandInfo::Init(int id, DemandInfoFlowEnum status) {
  if (hadInit) {
    return;
  }
  hadInit = true;
  seatId = id;
  // Reads seatId, so it must follow the assignment above. It runs once per order, and gains that
  // change later leave the amount as it is.
  SettleInit();
  demandInfoStatus = status;
}

std::int64_t GuestDemandInfo::SettleAmount(const std::vector<DemandData>& lines, float sceneGain, float tableGain) {
  std::int64_t sum = 0;
  for (const DemandData& line : lines) {
    sum += static_cast<std::int64_t>(line.price) * line.cnt;
  }
  // The gains are percentages that add up: 2 at 30 and 1 at 15 sum to 75, and gains of 10 and 5
  // give 115 * 75 * 0.01 = 86.25, floored to 86.
  const float rate = (sceneGain + 100.0f) + tableGain;
  const float amount = std::floor(rate * static_cast<float>(sum) * 0.01f);
  // The negated test also catches NaN, which yields 0 instead of reaching an integer cast.
  if (!(amount > 0.0f)) {
    return amount < 0.0f && !std::isnan(amount) ? std::max<std::int64_t>(static_cast<std::int64_t>(amount), -MAX_AMOUNT)
                                                : 0;
  }
  return amount >= static_cast<float>(MAX_AMOUNT) ? MAX_AMOUNT : static_cast<std::int64_t>(amount);
}

void GuestDemandInfo::SettleInit() {
  // Two neighbouring seats share a table: seats 0 and 1 give table 1, seats 2 and 3 give table 2.
  const int table = static_cast<int>(static_cast<float>(seatId) * 0.5f) + 1;
  const float room = StoreSceneSvr::INSTANCE != nullptr ? StoreSceneSvr::INSTANCE->GetCurSceneGain() : 0.0f;
  const float tableGain = TableSvr::INSTANCE != nullptr ? TableSvr::INSTANCE->GetGain(table) : 0.0f;
  settleAmount = SettleAmount(demandDataList, room, tableGain);
}

bool GuestDemandInfo::InventoryCheck() {
  if (demandDataList.empty()) {
    return false;
  }
  bool all = true;
  for (DemandData& line : demandDataList) {
    line.inventoryEnough = Held(line) >= line.cnt;
    // There is no early exit, because each line's flag is needed for its own tick even when
    // another line falls short.
    all = all && line.inventoryEnough;
  }
  return all;
}

bool GuestDemandInfo::ReduceInventory() {
  if (!InventoryCheck()) {
    return false;
  }
  // A copy: the takings raise stock events whose listeners may rewrite the lines' flags.
  const std::vector<DemandData> lines = demandDataList;
  for (const DemandData& line : lines) {
    if (IsDish(line.type)) {
      DishSvr::INSTANCE->ReduceInventory(line.id, line.cnt);
      if (AchievementSvr::INSTANCE != nullptr) {
        AchievementSvr::INSTANCE->AddProcess(TaskCategoryEnum::DISH, TaskConditionKeyEnum::DISH_ORDER_NUMBER, line.id,
                                             1);
      }
    } else if (line.type == ItemTypeEnum::DRINK) {
      DrinkSvr::INSTANCE->ReduceInventory(line.id, line.cnt);
    }
  }
  return true;
}

bool GuestDemandInfo::TryFinishDemand() {
  switch (demandInfoStatus) {
    case DemandInfoFlowEnum::FINISHED: return true;
    case DemandInfoFlowEnum::ALLOCATION: return false;
    case DemandInfoFlowEnum::UNFINISHED: break;
  }
  demandInfoStatus = DemandInfoFlowEnum::ALLOCATION;
  const bool taken = ReduceInventory();
  // After a shortfall the order is UNFINISHED again and a later call can retry; nothing was taken,
  // since ReduceInventory checks all lines first.
  demandInfoStatus = taken ? DemandInfoFlowEnum::FINISHED : DemandInfoFlowEnum::UNFINISHED;
  return taken;
}

}  // namespace lk
