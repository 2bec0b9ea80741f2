#pragma once

namespace lk {

// The state of a board or belt tile, stored as its number. 0 and 6 do not exist.
enum class TileStateEnum {
  LOCK_NOT_OPEN = 1,
  LOCK_OPEN = 2,
  CAN_UNLOCK = 3,
  CAN_UNLOCK_CLICK_ONCE = 4,
  UNLOCK = 5,
  NORMAL_DISH_BUILDING = 7,
  NORMAL_DISH_PRODUCING = 8,
  SPECIAL_DISH_MASTER_BUILDING = 9,
  SPECIAL_DISH_MASTER_PRODUCING = 10,
  SPECIAL_DISH_SLAVE_BUILDING = 11,
  SPECIAL_DISH_SLAVE_PRODUCING = 12,
};

// Tests over a tile state that the board, the belt and the services share.
namespace TileStateUtil {

constexpr int Number(TileStateEnum state) { return static_cast<int>(state); }
constexpr bool IsLock(TileStateEnum state) { return Number(state) == 1 || Number(state) == 2; }
constexpr bool IsDish(TileStateEnum state) { return Number(state) >= 7 && Number(state) <= 10; }
constexpr bool IsNormalDish(TileStateEnum state) { return Number(state) == 7 || Number(state) == 8; }
constexpr bool IsSpecialDishMaster(TileStateEnum state) { return Number(state) == 9 || Number(state) == 10; }
constexpr bool IsDishBuilding(TileStateEnum state) { return Number(state) == 7 || Number(state) == 9; }
constexpr bool IsDishProducing(TileStateEnum state) { return Number(state) == 8 || Number(state) == 10; }
constexpr bool CanOneClickMerge(TileStateEnum state) { return Number(state) == 8; }
// A state that exists: 1 to 5 and 7 to 12.
constexpr bool IsValid(TileStateEnum state) { return Number(state) >= 1 && Number(state) <= 12 && Number(state) != 6; }

}  // namespace TileStateUtil

}  // namespace lk
