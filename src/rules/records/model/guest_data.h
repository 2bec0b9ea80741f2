#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/json/json_fields.h"
#include "rules/records/enums/item_type_enum.h"
#include "rules/records/enums/person_enums.h"

namespace lk {

// One line of a guest's order: so many portions of a dish (or drink) at a unit price.
struct DemandData {
  ItemTypeEnum type = ItemTypeEnum::COIN;
  int id = 0;
  std::string name;
  int price = 0;
  int cnt = 0;
  bool inventoryEnough = false;
  LK_JSON_FIELDS(DemandData, type, id, name, price, cnt, inventoryEnough)

  DemandData Clone() const { return *this; }
};

// A guest in the dining room.
struct GuestData {
  int id = 0;
  int seatIdx = 0;
  std::vector<DemandData> demandDataList;
  GuestAniEnum guestAniEnum = GuestAniEnum::UNSET;
  GuestFlowEnum guestFlowEnum = GuestFlowEnum::UNSET;
  std::int64_t seatTime = 0;  // waited at the seat, ms
  LK_JSON_FIELDS(GuestData, id, seatIdx, demandDataList, guestAniEnum, guestFlowEnum, seatTime)
};

// The special guest with his appointment.
struct SpecialGuestData : GuestData {
  std::int64_t sureTime = 0;  // when the appointment was confirmed, ms since the epoch
  int coinSet = 0;
  int hourSet = 0;
  SpecialGuestFlow guestFlow = SpecialGuestFlow::UNSET;
  LK_JSON_FIELDS_WITH_BASE(SpecialGuestData, GuestData, sureTime, coinSet, hourSet, guestFlow)

  // Milliseconds since the confirmation, by the game clock.
  std::int64_t GetWaitTime() const;
};

// The guest service's document. `specialGuestCreatHour` holds the six-hour periods of today (0 to 3) in which a
// special guest's appointment was confirmed.
struct GuestTotalData {
  std::vector<GuestData> guestDataList;
  std::vector<int> specialGuestCreatHour;
  std::shared_ptr<SpecialGuestData> specialGuestData;
  LK_JSON_FIELDS(GuestTotalData, guestDataList, specialGuestCreatHour, specialGuestData)
};

}  // namespace lk
