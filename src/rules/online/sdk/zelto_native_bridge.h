#pragma once

#include <string>

namespace lk {

// The calls into the publisher's SDK, through its wrapper class on the device. Every placement id that reaches
// them is one of the fixed ids of the advertisement manager.
class ZeltoNativeBridge {
 public:
  static constexpr const char* ZELTO_ANDROID_CLASS = "com.quilloraapp.rindlekit.ZeltoSDKMgr";
  // The SDK manager object: its methods are called on the class's "instance".
  static constexpr const char* ZELTO_ANDROID_OBJECT = "com.quilloraapp.rindlekit.ZeltoSDKMgr.instance";

  static void ZeltoLogin();
  static void LogEvent(const std::string& eventName, const std::string& eventDataStr);
  static void OnAppQuit();
  static void LoadRewardAd(const std::string& adId);
  static void LoadFullScreendAd(const std::string& adId);
  static void LoadBannedAd(const std::string& adId);
  static void ShowRewardVideoAd(const std::string& adId);
  static void ShowBannerScreenAd(const std::string& adId);
  static void ShowFullScreenAd(const std::string& adId);
  static void HideBanner(const std::string& adId);
  static bool IsRewardAdLoaded(const std::string& adId);
};

}  // namespace lk
