#pragma once

#include <string_view>

namespace lk {

// The game's sound effects. The sound index names each by these names.
enum class EffectSoundEnum {
  Buy = 0,
  Settle = 1,
  Harvest = 2,
  Cooking = 3,
  NewLevel = 4,
  Synthesis = 5,
  CollectDiamond = 6,
  QRScan = 7,
  TableBuyAndUpgrade = 8,
  MoraSuccess = 9,
  MoraFailed = 10,
  MoraDraw = 11,
  MoraCountDown1 = 12,
  MoraCountDown2 = 13,
  MoraSelected = 14,
  ExploreOpenBox = 15,
};

inline constexpr int kEffectSoundCount = 16;

// "Buy", "Settle", ...; the empty text for a value outside the list.
std::string_view EffectSoundName(EffectSoundEnum sound);

}  // namespace lk
