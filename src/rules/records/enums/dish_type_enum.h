#pragma once

namespace lk {

enum class DishTypeEnum { NORMAL = 1, SPECIAL = 2 };

// How a board tile is opened.
enum class TileUnlockType { COIN = 1, WATCH_AD = 2 };

}  // namespace lk
