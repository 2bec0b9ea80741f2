#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/single_instance.h"
#include "rules/records/service/abstract_svr.h"
#include "rules/services/game_ad_setting_config.h"

namespace lk {

// Decides whether an advertisement may show now: a full-screen one for a placement, a banner for a placement, and
// whether an offer's button carries the advertisement icon. Its table may be replaced by a newer copy from the
// server; it also carries tuning numbers other rules read. The two times it keeps live in the common data.
class AdSettingSvr : public AbstractSvr, public SingleInstance<AdSettingSvr> {
 public:
  using SingleInstance<AdSettingSvr>::INSTANCE;

  AdSettingSvr();
  ~AdSettingSvr() override;

  bool ShouldShowFullScreenAd(const std::string& adId) const;
  bool ShouldChangeFullScreenAdToRewardAd() const;
  void ShowFullScreenAd();
  void ShowRewardAd();
  bool ShouldShowBannerAdByAdId(const std::string& adId) const;
  bool ShouldShowRewardAdIconByAdId(const std::string& adId) const;
  bool CheckUserHasShowRewardAdRecently() const;
  std::int64_t GetProtectMillisecondAfterLogin() const;

  // 0 while no table is loaded.
  int freeLevelUpIntervalNumRangeLow() const;
  int freeLevelUpIntervalNumRangeHigh() const;
  int mysteriousBoxCheckInterval() const;
  int levelTwoBuildShowTipInterval() const;
  int guestFreeKeepTime() const;

  std::int64_t lastShowRewardAdMillisecond() const;
  std::int64_t lastShowFullScreenAdMillisecond() const;

  const std::optional<GameAdSettingConfig>& GetGameAdSettingConfig() const { return gameAdSettingConfig; }

 protected:
  void RealInit() override;

 private:
  std::optional<GameAdSettingConfig> gameAdSettingConfig;
};

}  // namespace lk
