#pragma once

#include <string>

#include "foundation/json/json_fields.h"

namespace lk {

// A row of the drink table.
struct DrinkConfig {
  int id = 0;
  std::string name;  // language key
  int type = 0;
  int unlockLevel = 0;
  int needMoney = 0;
  int cutMoneyPer = 0;
  int price = 0;
  std::string icon;
  std::string description;  // language key
  LK_JSON_FIELDS(DrinkConfig, id, name, type, unlockLevel, needMoney, cutMoneyPer, price, icon, description)
};

}  // namespace lk
