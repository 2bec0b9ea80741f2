/*
 * Answers advertisement questions from one loaded table and two timestamps held by CommonSvr.
 * ShowFullScreenAd and ShowRewardAd write the current time there, and the checks measure the time
 * elapsed since, so the spacing between advertisements works only when each showing is reported
 * through them. Without a table, full-screen and banner advertisements are refused, reward icons
 * stay visible and the tuning numbers read 0.
 */
#include "rules/services/ad_setting_svr.h"

#include "foundation/clock/time_sync_mgr.h"
#include "foundation/json/json_util.h"
#include "foundation/util/log.h"
#include "rules/records/config/config_table_load.h"
#include "rules/records/profile/time_filter_svr.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/common_svr.h"
#include "rules/records/service/svr_links.h"

namespace lk {
namespace {

constexpr const char* TABLE_PATH = "config/game_ad_setting";

}  // namespace

AdSettingSvr::AdSettingSvr() : AbstractSvr(SvrKind::AD_SETTING) {
  // Publishes the tuning numbers through SvrLinks, so that readers need not know this class. The
  // lambda captures this and reads the table at each call, so it can be installed before RealInit
  // has loaded anything.
  SvrLinks::Get().adSetting = [this](AdTuning tuning) {
    switch (tuning) {
      case AdTuning::MYSTERIOUS_BOX_CHECK_INTERVAL: return mysteriousBoxCheckInterval();
      case AdTuning::GUEST_FREE_KEEP_TIME: return guestFreeKeepTime();
      case AdTuning::FREE_LEVEL_UP_INTERVAL_NUM_RANGE_LOW: return freeLevelUpIntervalNumRangeLow();
      case AdTuning::FREE_LEVEL_UP_INTERVAL_NUM_RANGE_HIGH: return freeLevelUpIntervalNumRangeHigh();
    }
    return 0;
  };
}

// The link holds a pointer to this object, so it has to be cleared before the object is gone.
AdSettingSvr::~AdSettingSvr() { SvrLinks::Get().adSetting = nullptr; }

void AdSettingSvr::RealInit() {
  gameAdSettingConfig = ConfigUtil::Load<GameAdSettingConfig>(TABLE_PATH);
  Log::Info("gameAdSetting:{0}", gameAdSettingConfig ? JsonUtil::ToString(*gameAdSettingConfig) : std::string("null"));
}

std::int64_t AdSettingSvr::lastShowRewardAdMillisecond() const {
  return CommonSvr::INSTANCE->GetLastShowRewardAdMillisecond();
}

std::int64_t AdSettingSvr::lastShowFullScreenAdMillisecond() const {
  return CommonSvr::INSTANCE->GetLastShowFullScreenAdMillisecond();
}

bool AdSettingSvr::CheckUserHasShowRewardAdRecently() const {
  if (!gameAdSettingConfig) {
    return false;
  }
  // The window includes its last millisecond: with a window of 1000, an advertisement shown 1000
  // ms ago still counts as recent and one shown 1001 ms ago does not.
  return TimeSyncMgr::GetCurMillisecond() - lastShowRewardAdMillisecond() <=
         gameAdSettingConfig->effectMillisecondToDetectUserHasShowRewardAd;
}

std::int64_t AdSettingSvr::GetProtectMillisecondAfterLogin() const {
  if (!gameAdSettingConfig) {
    return 0;
  }
  // The same recency test picks one of two waiting times, so the protection after login can change
  // length during a session, once a reward advertisement is shown or drops out of the window.
  return CheckUserHasShowRewardAdRecently() ? gameAdSettingConfig->protectMillisecondAfterLoginForUserHasShowRewardAd
                                            : gameAdSettingConfig->protectMillisecondAfterLoginForUserNotShowRewardAd;
}

bool AdSettingSvr::ShouldShowFullScreenAd(const std::string& adId) const {
  if (!gameAdSettingConfig || !gameAdSettingConfig->showFullScreenAd) {
    return false;
  }
  const GameAdSettingConfig& config = *gameAdSettingConfig;
  const auto listed = config.fullScreenAdIdShowCtrl.find(adId);
  // A placement missing from the table is allowed here; only an entry set to false blocks it.
  // Banners treat a missing entry the opposite way.
  if (listed != config.fullScreenAdIdShowCtrl.end() && !listed->second) {
    return false;
  }
  // The threshold level itself is still protected: with a setting of 5, level 6 is the first that
  // passes.
  if (static_cast<std::int64_t>(UserSvr::INSTANCE->GetLevel()) <= config.fullScreenAdNewUserLevel) {
    return false;
  }
  if (TimeFilterSvr::INSTANCE->GetCurOnlineTime() <= GetProtectMillisecondAfterLogin()) {
    return false;
  }
  // One clock reading serves both comparisons below. Both must be exceeded, so an elapsed time
  // equal to the setting still refuses the advertisement.
  const std::int64_t now = TimeSyncMgr::GetCurMillisecond();
  if (now - lastShowRewardAdMillisecond() <= config.protectMillisecondAfterShowRewardAd) {
    return false;
  }
  return now - lastShowFullScreenAdMillisecond() > config.fullScreenAdShowIntervalMillisecond;
}

bool AdSettingSvr::ShouldChangeFullScreenAdToRewardAd() const {
  return gameAdSettingConfig && gameAdSettingConfig->changeFullScreenAdToRewardAd;
}

void AdSettingSvr::ShowFullScreenAd() {
  CommonSvr::INSTANCE->SetLastShowFullScreenAdMillisecond(TimeSyncMgr::GetCurMillisecond());
}

void AdSettingSvr::ShowRewardAd() {
  CommonSvr::INSTANCE->SetLastShowRewardAdMillisecond(TimeSyncMgr::GetCurMillisecond());
}

bool AdSettingSvr::ShouldShowBannerAdByAdId(const std::string& adId) const {
  if (!gameAdSettingConfig || !gameAdSettingConfig->showBannerAd) {
    return false;
  }
  const auto listed = gameAdSettingConfig->bannerAdIdShowCtrl.find(adId);
  // Banners need an explicit entry set to true; an unlisted placement shows none.
  return listed != gameAdSettingConfig->bannerAdIdShowCtrl.end() && listed->second;
}

bool AdSettingSvr::ShouldShowRewardAdIconByAdId(const std::string& adId) const {
  if (!gameAdSettingConfig) {
    return true;
  }
  const auto listed = gameAdSettingConfig->rewardAdIdShowIconCtrl.find(adId);
  // The icon is hidden only by an entry set to false, so an unlisted placement keeps it.
  return listed == gameAdSettingConfig->rewardAdIdShowIconCtrl.end() || listed->second;
}

int AdSettingSvr::freeLevelUpIntervalNumRangeLow() const {
  return gameAdSettingConfig ? gameAdSettingConfig->freeLevelUpIntervalNumRangeLow : 0;
}
int AdSettingSvr::freeLevelUpIntervalNumRangeHigh() const {
  return gameAdSettingConfig ? gameAdSettingConfig->freeLevelUpIntervalNumRangeHigh : 0;
}
int AdSettingSvr::mysteriousBoxCheckInterval() const {
  return gameAdSettingConfig ? gameAdSettingConfig->mysteriousBoxCheckInterval : 0;
}
int AdSettingSvr::levelTwoBuildShowTipInterval() const {
  return gameAdSettingConfig ? gameAdSettingConfig->levelTwoBuildShowTipInterval : 0;
}
int AdSettingSvr::guestFreeKeepTime() const { return gameAdSettingConfig ? gameAdSettingConfig->guestFreeKeepTime : 0; }

}  // namespace lk
