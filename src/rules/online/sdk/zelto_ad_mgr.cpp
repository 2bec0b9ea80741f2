/*
 * Turns the native side's advertisement messages into calls to the callback stored by the last
 * show request of that kind. Awake registers a receiver that picks a handler by method name; the
 * handler parses the result and may run the stored callback. The rewarded kind also keeps a status
 * and a start time, which decide whether a reward is passed on. A close message requests the next
 * ad too, through a load call that does nothing for banners.
 */
#include "rules/online/sdk/zelto_ad_mgr.h"

#include "engine/scene/component_registry.h"
#include "foundation/util/date_util.h"
#include "foundation/util/log.h"
#include "rules/online/sdk/native_bridge.h"
#include "rules/online/sdk/zelto_native_bridge.h"

namespace lk {

LK_REGISTER_COMPONENT(ZeltoAdMgr);

namespace {

struct NamedResult {
  const char* name;
  AdResultEnum value;
};

constexpr NamedResult kResults[] = {
    {"LOAD_SUCCESS", AdResultEnum::LOAD_SUCCESS},
    {"LOAD_FAILED", AdResultEnum::LOAD_FAILED},
    {"PLAY_SUCCESS", AdResultEnum::PLAY_SUCCESS},
    {"PLAY_FAILED", AdResultEnum::PLAY_FAILED},
    {"SHOW", AdResultEnum::SHOW},
    {"CLOSE", AdResultEnum::CLOSE},
    {"CLICK", AdResultEnum::CLICK},
    {"SKIP", AdResultEnum::SKIP},
    {"ILLEGAL", AdResultEnum::ILLEGAL},
};

// Cuts the text at the first '*': "CLOSE*abc" splits at 5 and gives CLOSE, while a text without
// '*' is parsed whole.
AdResultEnum ParseMessage(const std::string& text) {
  const std::size_t split = text.find(ZeltoAdMgr::CALLBACK_SPLIT);
  return AdResultEnumHelper::ParseString(split == std::string::npos ? text : text.substr(0, split));
}

}  // namespace

AdResultEnum AdResultEnumHelper::ParseString(const std::string& text) {
  // The match is exact and case-sensitive, so "close" falls through to the warning and ILLEGAL.
  // Handlers therefore get a result for whatever text arrives.
  for (const NamedResult& result : kResults) {
    if (text == result.name) return result.value;
  }
  Log::Warning("AdResultEnum parse failed: no result is named [{0}]", text);
  return AdResultEnum::ILLEGAL;
}

void ZeltoAdMgr::Awake() {
  // The lambda holds a raw `this`, so OnDestroy has to remove the receiver under the same owner
  // before the object goes away.
  NativeBridge::AddReceiver(RECEIVER, this, [this](const std::string& method, const std::string& text) {
    if (method == "RewardAdCallback") {
      RewardAdCallback(text);
    } else if (method == "FullScreenAdCallback") {
      FullScreenAdCallback(text);
    } else if (method == "BannerAdCallback") {
      BannerAdCallback(text);
    } else {
      Log::Warning("ZeltoAdMgr: unknown message {0}", method);
    }
  });
}

void ZeltoAdMgr::OnDestroy() { NativeBridge::RemoveReceivers(this); }

void ZeltoAdMgr::Init(std::function<void()> complete) {
  LoadBannerAd(DEFAULT_BANNER_AD_ID);
  LoadFullScreenAd(DEFAULT_FULLSCREEN_AD_ID);
  LoadRewardAd(DEFAULT_REWARD_AD_ID);
  // Runs right after the load requests are issued; it does not wait for LOAD_SUCCESS or
  // LOAD_FAILED messages.
  if (complete) complete();
}

void ZeltoAdMgr::LoadRewardAd(const std::string& adId) { ZeltoNativeBridge::LoadRewardAd(GetRealRewardAdId(adId)); }

void ZeltoAdMgr::LoadFullScreenAd(const std::string& adId) {
  ZeltoNativeBridge::LoadFullScreendAd(GetRealFullScreenAdId(adId));
}

void ZeltoAdMgr::ShowRewardAd(const std::string& adId, AdCallback callback) {
  // Stored before the native call, so a message that arrives during the call already finds the new
  // callback. It replaces the previous one and is kept after use, since one show produces several
  // results.
  rewardAdCallback = std::move(callback);
  ZeltoNativeBridge::ShowRewardVideoAd(GetRealRewardAdId(adId));
}

void ZeltoAdMgr::ShowBannerAd(const std::string& adId, AdCallback callback) {
  bannerAdCallback = std::move(callback);
  ZeltoNativeBridge::ShowBannerScreenAd(GetRealBannerAdId(adId));
}

void ZeltoAdMgr::HideBannerAd(const std::string& adId) { ZeltoNativeBridge::HideBanner(adId); }

void ZeltoAdMgr::ShowFullScreenAd(const std::string& adId, AdCallback callback) {
  fullScreenAdAdCallback = std::move(callback);
  ZeltoNativeBridge::ShowFullScreenAd(GetRealFullScreenAdId(adId));
}

bool ZeltoAdMgr::isRewardAdLoaded(const std::string& adId) { return ZeltoNativeBridge::IsRewardAdLoaded(adId); }

void ZeltoAdMgr::PassOnReward(AdResultEnum result) {
  if (rewardAdCallback) rewardAdCallback(result);
}

void ZeltoAdMgr::RewardAdCallback(const std::string& text) {
  Log::Info("RewardAdCallback, msg = {0}", text);
  const AdResultEnum result = ParseMessage(text);
  switch (result) {
    case AdResultEnum::SHOW:
      currentAdShowStatus = AdShowStatus::SHOWING;
      // The start of the watch, from which the close measures the elapsed milliseconds. SHOWING
      // also reopens the way for one reward after an earlier REWARD or CLOSE.
      adShowTime = DateUtil::GetCurMillisecond();
      PassOnReward(result);
      break;
    case AdResultEnum::PLAY_SUCCESS:
      // One reward per show: a second one, or one after the close, is dropped.
      if (currentAdShowStatus == AdShowStatus::CLOSE || currentAdShowStatus == AdShowStatus::REWARD) {
        Log::Warning("found has rewarded in close callback, return");
        return;
      }
      currentAdShowStatus = AdShowStatus::REWARD;
      PassOnReward(result);
      break;
    case AdResultEnum::CLOSE: {
      const std::int64_t elapsed = DateUtil::GetCurMillisecond() - adShowTime;
      // Only a video that is showing can be counted as watched; a close with nothing shown, or a second close,
      // pays nothing.
      if (currentAdShowStatus == AdShowStatus::SHOWING && elapsed > AD_REWARD_TIME_INTERVAL) {
        Log::Warning("manually give reward!");
        PassOnReward(AdResultEnum::PLAY_SUCCESS);
      }
      Log::Info("this watch ad time = {0}", elapsed);
      // Set after the check above, which needs the old status. From here a late PLAY_SUCCESS is
      // dropped until the next SHOW.
      currentAdShowStatus = AdShowStatus::CLOSE;
      LoadRewardAd(DEFAULT_REWARD_AD_ID);
      break;
    }
    // Results such as LOAD_FAILED or CLICK go to the caller and leave the status and start time
    // alone.
    default: PassOnReward(result); break;
  }
}

void ZeltoAdMgr::FullScreenAdCallback(const std::string& text) {
  Log::Info("FullScreenAdCallback, msg = {0}", text);
  const AdResultEnum result = ParseMessage(text);
  if (result == AdResultEnum::CLOSE) LoadFullScreenAd(DEFAULT_FULLSCREEN_AD_ID);
  if (fullScreenAdAdCallback) fullScreenAdAdCallback(result);
}

void ZeltoAdMgr::BannerAdCallback(const std::string& text) {
  Log::Info("BannerAdCallback, msg = {0}", text);
  const AdResultEnum result = ParseMessage(text);
  if (result == AdResultEnum::CLOSE) LoadBannerAd(DEFAULT_BANNER_AD_ID);
  if (bannerAdCallback) bannerAdCallback(result);
}

}  // namespace lk
