#pragma once

namespace lk {

// The pages of the mall window.
enum class ShopPageEnum { UNSET = 0, RE_CHARGE = 1, MEMBERS = 2, PROP = 3 };

// How a real-money order is paid; the publisher's payment is the only one the game offers.
enum class PayMethodEnum { UNKNOWN = 0, WX_PAY = 1, ALI_PAY = 2, ZELTO = 3 };

// Where a reward presentation, or one of its cells, stands.
enum class RewardShowEnum { PREPARE = 0, SHOWING = 1, SHOW_END = 2, FINISHED = 3, CLOSING = 4 };

}  // namespace lk
