#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/single_instance.h"
#include "rules/online/sdk/sdk_seams.h"

namespace lk {

class ZeltoLoginMgr;
class ZeltoSdkMgr;

// The one way into the publisher's SDK: its start-up, login and logout, analytics, and the three kinds of
// advertisement under one policy. Outside production builds advertisements can be skipped, and then report a
// finished play at once. Callers grant a reward only on PLAY_SUCCESS.
class SdkMgr : public SingleInstance<SdkMgr> {
 public:
  using SingleInstance<SdkMgr>::INSTANCE;

  // The hooks that the layers above fill: a toast of a localised text, and the developer window's skip switch.
  struct Hooks {
    std::function<void(const std::string& key)> showLocalizedToast;
    std::function<bool()> cheatSkipAd;
  };

  // The advertisement seam is the live ZeltoAdMgr at this moment (null when it has not woken).
  SdkMgr();
  ~SdkMgr();

  void Init(const std::function<void()>& complete);
  void Login(SdkPlatform sdkPlatform, std::function<void(const PlatformUser&)> success,
             std::function<void(const std::string&)> fail);
  void SetLogoutListener(SdkPlatform sdkPlatform, std::function<void()> listener);
  void Logout(SdkPlatform sdkPlatform, std::function<void()> success, std::function<void(const std::string&)> fail);
  void LogEvent(const std::string& eventId, const EventData& eventData);
  void OnUserLogin();

  bool ShouldShowAdButton(const std::string& adId);
  bool isRewardAdLoaded(const std::string& adId);
  void LoadRewardAd(const std::string& adId);
  void ShowRewardAd(const std::string& adId, const AdCallback& callback);
  void ShowFullScreenAdOrRewardAd(const std::string& fullScreenAdId, const std::string& rewardAdId,
                                  const AdCallback& callback);
  void ShowFullScreenAd(const std::string& adId, const AdCallback& callback);
  void ShowBannerAd(const std::string& adId, AdCallback callback);
  void HiddenBannerAd(const std::string& adId);
  static bool ShouldSkipAd();

  void OnAppQuit();
  void OnAppPause() {}
  void OnAppResume() {}

  static inline Hooks hooks;
  // The fixed test account's token, for logins without an SDK.
  static constexpr const char* TEST_ACCOUNT_TOKEN = "test-account-token";

 private:
  std::unique_ptr<ZeltoSdkMgr> zeltoSdkMgr;
  std::unique_ptr<ZeltoLoginMgr> zeltoLoginMgr;
  IAnalysisMgr* analysisMgr = nullptr;
  IAdMgr* adMgr = nullptr;
  ILoginMgr* loginMgr = nullptr;
};

}  // namespace lk
