/*
 * Declares the interfaces through which SdkMgr reaches analytics, advertisements and login without
 * depending on the classes behind them. Methods whose outcome may come later take a std::function
 * and answer through it, so a caller must not count on a result when the call returns. SdkMgr
 * starts them in a fixed order: analytics Init, BindCallback, advertisement Init.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "rules/online/sdk/platform_user.h"
#include "rules/records/enums/ad_enums.h"

namespace lk {

using AdCallback = std::function<void(AdResultEnum)>;
// Analytics data: texts by text; absent data reaches the SDK as "null".
using EventData = std::optional<std::map<std::string, std::optional<std::string>>>;

// The three seams of the SDK facade; the publisher's bridge fills each with one class.
class IAnalysisMgr {
 public:
  // Virtual so that deleting through the interface pointer also runs the implementing class's
  // destructor.
  virtual ~IAnalysisMgr() = default;
  // An implementation has to call complete for the start-up to go on, as SdkMgr binds the login
  // and starts the advertisements inside it.
  virtual void Init(std::function<void()> complete) = 0;
  virtual void LogEvent(const std::string& eventName, const EventData& eventData) = 0;
};

class IAdMgr {
 public:
  virtual ~IAdMgr() = default;
  // Last step of the start-up: SdkMgr passes the game's own completion here, so it has to be
  // called even when no advertisement is available.
  virtual void Init(std::function<void()> complete) = 0;
  virtual bool ShouldShowAdButton(const std::string& adId) = 0;
  virtual void LoadRewardAd(const std::string& adId) = 0;
  // The result given to callback matters: SdkMgr informs the policy on PLAY_SUCCESS and shows a
  // toast on PLAY_FAILED.
  virtual void ShowRewardAd(const std::string& adId, AdCallback callback) = 0;
  virtual void ShowBannerAd(const std::string& adId, AdCallback callback) = 0;
  virtual void HideBannerAd(const std::string& adId) = 0;
  virtual void ShowFullScreenAd(const std::string& adId, AdCallback callback) = 0;
  virtual bool isRewardAdLoaded(const std::string& adId) = 0;
};

class ILoginMgr {
 public:
  virtual ~ILoginMgr() = default;
  // SdkMgr calls this from the completion of the analytics Init, before any advertisement
  // start-up.
  virtual void BindCallback() = 0;
  virtual void Login(std::function<void(const PlatformUser&)> success,
                     std::function<void(const std::string&)> fail) = 0;
  virtual void SetLogoutListener(std::function<void()> listener) = 0;
  virtual void Logout(std::function<void()> success, std::function<void(const std::string&)> fail) = 0;
};

}  // namespace lk
