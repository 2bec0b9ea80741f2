/*
 * Holds settings without any logic: flags, numbers and switches by id, read and written as JSON
 * under their member names. By default the flags are false, the numbers 0 and the maps empty.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "foundation/json/json_fields.h"

namespace lk {

// The advertisement settings, one object that the server may replace. Placement maps list ids with true or
// false; a field the text lacks keeps its default.
struct GameAdSettingConfig {
  bool showFullScreenAd = false;
  // An id that is absent differs from one set to false; look ids up with find, because operator[]
  // would insert a false entry.
  std::map<std::string, bool> fullScreenAdIdShowCtrl;
  bool changeFullScreenAdToRewardAd = false;
  // 64 bits wide, since a 32-bit count of milliseconds ends after about 24 days.
  std::int64_t fullScreenAdShowIntervalMillisecond = 0;
  std::int64_t fullScreenAdNewUserLevel = 0;
  std::int64_t protectMillisecondAfterShowRewardAd = 0;
  std::int64_t protectMillisecondAfterLoginForUserNotShowRewardAd = 0;
  std::int64_t protectMillisecondAfterLoginForUserHasShowRewardAd = 0;
  std::int64_t effectMillisecondToDetectUserHasShowRewardAd = 0;
  int freeLevelUpIntervalNumRangeLow = 0;
  int freeLevelUpIntervalNumRangeHigh = 0;
  int mysteriousBoxCheckInterval = 0;
  int levelTwoBuildShowTipInterval = 0;
  int guestFreeKeepTime = 0;
  std::map<std::string, bool> rewardAdIdShowIconCtrl;
  bool showBannerAd = false;
  std::map<std::string, bool> bannerAdIdShowCtrl;
  // A new member has to be listed here too, or it keeps its default whatever the JSON says.
  LK_JSON_FIELDS(GameAdSettingConfig, showFullScreenAd, fullScreenAdIdShowCtrl, changeFullScreenAdToRewardAd,
                 fullScreenAdShowIntervalMillisecond, fullScreenAdNewUserLevel, protectMillisecondAfterShowRewardAd,
                 protectMillisecondAfterLoginForUserNotShowRewardAd, protectMillisecondAfterLoginForUserHasShowRewardAd,
                 effectMillisecondToDetectUserHasShowRewardAd, freeLevelUpIntervalNumRangeLow,
                 freeLevelUpIntervalNumRangeHigh, mysteriousBoxCheckInterval, levelTwoBuildShowTipInterval,
                 guestFreeKeepTime, rewardAdIdShowIconCtrl, showBannerAd, bannerAdIdShowCtrl)
};

}  // namespace lk
