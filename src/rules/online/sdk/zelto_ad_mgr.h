#pragma once

#include <cstdint>
#include <string>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "rules/online/sdk/sdk_seams.h"

namespace lk {

// Reads the SDK's advertisement result texts: the name before the first '*'.
class AdResultEnumHelper {
 public:
  static AdResultEnum ParseString(const std::string& text);
};

// The advertisement side of the SDK bridge. It sends every request under the one fixed placement id of its kind,
// turns the SDK's result texts into results, and follows the rewarded video through show, reward and close: at
// most one reward reaches the caller per show, a close after a long enough watch counts as watched, and a reward
// that comes after the close, or a close with nothing shown, pays nothing. It lives for the whole run.
class ZeltoAdMgr : public Component, public IAdMgr, public SingleInstance<ZeltoAdMgr> {
  LK_COMPONENT(ZeltoAdMgr)
 public:
  using SingleInstance<ZeltoAdMgr>::INSTANCE;
  static constexpr const char* RECEIVER = "ZeltoAdMgr";
  static constexpr char CALLBACK_SPLIT = '*';
  static constexpr std::int64_t AD_REWARD_TIME_INTERVAL = 14000;
  static constexpr const char* DEFAULT_REWARD_AD_ID = "r7k2m9q4x1";
  static constexpr const char* DEFAULT_BANNER_AD_ID = "b3n8v5c2z6";
  static constexpr const char* DEFAULT_FULLSCREEN_AD_ID = "f6h1j4w8p3";

  enum class AdShowStatus { NONE = 0, SHOWING = 1, CLOSE = 2, REWARD = 3 };

  void Awake() override;
  void OnDestroy() override;

  void Init(std::function<void()> complete) override;
  bool ShouldShowAdButton(const std::string& adId) override { return isRewardAdLoaded(adId); }
  void LoadRewardAd(const std::string& adId) override;
  void ShowRewardAd(const std::string& adId, AdCallback callback) override;
  void ShowBannerAd(const std::string& adId, AdCallback callback) override;
  void HideBannerAd(const std::string& adId) override;
  void ShowFullScreenAd(const std::string& adId, AdCallback callback) override;
  bool isRewardAdLoaded(const std::string& adId) override;

  void LoadBannerAd(const std::string&) {}
  void LoadFullScreenAd(const std::string& adId);

  static std::string GetRealRewardAdId(const std::string&) { return DEFAULT_REWARD_AD_ID; }
  static std::string GetRealBannerAdId(const std::string&) { return DEFAULT_BANNER_AD_ID; }
  static std::string GetRealFullScreenAdId(const std::string&) { return DEFAULT_FULLSCREEN_AD_ID; }

  // The SDK's messages, by kind.
  void RewardAdCallback(const std::string& text);
  void FullScreenAdCallback(const std::string& text);
  void BannerAdCallback(const std::string& text);

  AdShowStatus CurrentAdShowStatus() const { return currentAdShowStatus; }

 private:
  void PassOnReward(AdResultEnum result);

  AdShowStatus currentAdShowStatus = AdShowStatus::NONE;
  std::int64_t adShowTime = 0;
  AdCallback rewardAdCallback;
  AdCallback bannerAdCallback;
  AdCallback fullScreenAdAdCallback;
};

}  // namespace lk
