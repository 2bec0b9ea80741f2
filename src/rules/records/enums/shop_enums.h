#pragma once

namespace lk {

// The pages of the mall.
enum class ShopPageEnum { UNSET = 0, RE_CHARGE = 1, MEMBERS = 2, PROP = 3 };

// Sent as the payment method number of a new trade order.
enum class PayMethodEnum { UNKNOWN = 0, WX_PAY = 1, ALI_PAY = 2, ZELTO = 3 };

enum class MysteriousBoxAwardEnum { COIN = 0, DISH = 1 };

}  // namespace lk
