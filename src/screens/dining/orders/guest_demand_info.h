#pragma once

#include <climits>
#include <cstdint>
#include <vector>

#include "rules/records/model/guest_data.h"

namespace lk {

enum class DemandInfoFlowEnum { UNFINISHED = 0, ALLOCATION = 1, FINISHED = 2 };

// The order of one seated guest: its lines, what it pays before the boosts' multiple, and where it stands.
// Its stock is taken exactly once: while the taking runs the order is ALLOCATION, and a refresh that the
// taking itself starts passes it by.
class GuestDemandInfo {
 public:
  static constexpr std::int64_t MAX_AMOUNT = INT_MAX;

  void Init(int id, DemandInfoFlowEnum status);
  bool InventoryCheck();
  bool ReduceInventory();
  bool TryFinishDemand();
  void FinishByFree() { demandInfoStatus = DemandInfoFlowEnum::FINISHED; }

  // The amount in coins, computed in 64 bits and capped, with the gains applied in single precision.
  static std::int64_t SettleAmount(const std::vector<DemandData>& lines, float sceneGain, float tableGain);

  std::vector<DemandData> demandDataList;
  std::int64_t SettleAmountValue() const { return settleAmount; }
  DemandInfoFlowEnum Status() const { return demandInfoStatus; }
  int SeatId() const { return seatId; }
  bool HadInit() const { return hadInit; }

 private:
  void SettleInit();

  std::int64_t settleAmount = 0;
  DemandInfoFlowEnum demandInfoStatus = DemandInfoFlowEnum::UNFINISHED;
  int seatId = 0;
  bool hadInit = false;
};

}  // namespace lk
