#pragma once

#include <cstdint>

#include "foundation/json/json_fields.h"

namespace lk {

// A row of the bank's exchange: so many diamonds for so many coins.
struct BankExchangeCoinConfig {
  int coin = 0;
  int diamond = 0;
  LK_JSON_FIELDS(BankExchangeCoinConfig, coin, diamond)
};

// A diamond offer of the bank: `coin` diamonds (the name is kept) for an advertisement, once a day, after enough
// play that day.
struct BankDiamondConfig {
  int id = 0;
  int coin = 0;
  int needPlayTime = 0;  // ms
  LK_JSON_FIELDS(BankDiamondConfig, id, coin, needPlayTime)
};

// When the advertisement of one diamond offer was last started and rewarded.
struct BankData {
  int id = 0;
  std::int64_t watchTime = 0;
  LK_JSON_FIELDS(BankData, id, watchTime)
};

}  // namespace lk
