#pragma once

#include <cstdint>
#include <string>

#include "foundation/json/json_fields.h"

namespace lk {

enum class LanguageEnum;

// The player record. A record made by this constructor has data version 0, as an old document without the field
// reads; the user service gives a new player version 2.
struct UserData {
  std::string gameId;
  int level = 1;
  int exp = 0;
  int coin = 2000;
  int diamond = 0;
  std::int64_t totalEarn = 0;
  std::string channel;
  bool isBgmOn = true;
  bool isEffectSoundOn = true;
  LanguageEnum languageEnum = static_cast<LanguageEnum>(-1);  // unset (UNKNOWN)
  int dataVersion = 0;

  LK_JSON_FIELDS(UserData, gameId, level, exp, coin, diamond, totalEarn, channel, isBgmOn, isEffectSoundOn,
                 languageEnum, dataVersion)
};

}  // namespace lk
