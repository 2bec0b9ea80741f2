/*
 * Forwards start-up, account, analytics and advertisement calls to the object behind each seam,
 * after deciding whether the SDK is to be used at all. Init is a chain of callbacks: analytics,
 * then the login binding, then advertisements, then the caller's completion. An advertisement
 * request passes the skip test and, for full-screen and banner ones, the AdSettingSvr policy
 * before it reaches adMgr. Reward and full-screen results return through a wrapper that informs
 * the policy first and the caller last.
 */
#include "rules/online/sdk/sdk_mgr.h"

#include "engine/core/static_state.h"
#include "foundation/util/exit_detection_util.h"
#include "foundation/util/log.h"
#include "rules/online/sdk/platform.h"
#include "rules/online/sdk/zelto_ad_mgr.h"
#include "rules/online/sdk/zelto_login_mgr.h"
#include "rules/online/sdk/zelto_sdk_mgr.h"
#include "rules/records/service/main_svr.h"
#include "rules/services/ad_setting_svr.h"

namespace lk {
namespace {

// The hooks are static and outlive any one SdkMgr, so they are emptied with the other static
// state; a leftover hook could refer to objects that are gone.
const bool kReset = StaticState::Register([] { SdkMgr::hooks = {}; });

const char* EnvironmentName(EnvironmentEnum environment) {
  switch (environment) {
    case EnvironmentEnum::DEV: return "DEV";
    case EnvironmentEnum::TEST: return "TEST";
    case EnvironmentEnum::PROD: return "PROD";
  }
  return "?";
}

}  // namespace

// analysisMgr and loginMgr only borrow from the two unique_ptr members, which are declared before
// them and therefore built first; keep that order. adMgr is read once here, so a ZeltoAdMgr that
// wakes later is not picked up.
SdkMgr::SdkMgr()
    : zeltoSdkMgr(std::make_unique<ZeltoSdkMgr>()),
      zeltoLoginMgr(std::make_unique<ZeltoLoginMgr>()),
      analysisMgr(zeltoSdkMgr.get()),
      adMgr(ZeltoAdMgr::INSTANCE),
      loginMgr(zeltoLoginMgr.get()) {}

// Defined here, where ZeltoSdkMgr and ZeltoLoginMgr are complete types. The header only declares
// them, and unique_ptr cannot delete an incomplete type.
SdkMgr::~SdkMgr() = default;

void SdkMgr::Init(const std::function<void()>& complete) {
  Log::Info("SdkMgr.Init");
  // In the editor neither the exit handler nor a seam is set up, and complete runs before Init
  // returns.
  if (Platform::IsEditor()) {
    if (complete) complete();
    return;
  }
  if (ExitDetectionUtil::instance != nullptr) {
    // The earlier exit handler is kept and runs first. Each Init that gets this far adds another
    // link to the chain, so call it once per run.
    auto previous = ExitDetectionUtil::instance->onExistDetectAction;
    ExitDetectionUtil::instance->onExistDetectAction = [this, previous] {
      if (previous) previous();
      OnAppQuit();
    };
  }
  analysisMgr->Init([this, complete] {
    // Waits for the analytics start-up to report back, so nothing after this point happens if that
    // callback does not come.
    loginMgr->BindCallback();
    auto last = [complete] {
      if (complete) complete();
    };
    // A missing advertisement manager must not hold up the start, so the completion is then called
    // directly.
    if (adMgr != nullptr) {
      adMgr->Init(last);
    } else {
      last();
    }
  });
}

void SdkMgr::Login(SdkPlatform sdkPlatform, std::function<void(const PlatformUser&)> success,
                   std::function<void(const std::string&)> fail) {
  // The editor takes this path whichever SDK was asked for, and success is called before Login
  // returns.
  if (sdkPlatform == SdkPlatform::DEFAULT || Platform::IsEditor()) {
    PlatformUser user;
    user.userName = "test";
    user.openid = "111";
    user.token = TEST_ACCOUNT_TOKEN;
    if (success) success(user);
  } else if (sdkPlatform == SdkPlatform::ZELTO) {
    loginMgr->Login(std::move(success), std::move(fail));
  } else {
    Log::Error("login failed, unknown platform.");
    if (fail) fail("login failed, unknown platform.");
  }
}

void SdkMgr::SetLogoutListener(SdkPlatform sdkPlatform, std::function<void()> listener) {
  // For DEFAULT the listener is dropped silently, as no SDK stands behind the test account that
  // could end the login by itself.
  if (sdkPlatform == SdkPlatform::ZELTO) loginMgr->SetLogoutListener(std::move(listener));
}

void SdkMgr::Logout(SdkPlatform sdkPlatform, std::function<void()> success,
                    std::function<void(const std::string&)> fail) {
  if (sdkPlatform == SdkPlatform::DEFAULT || Platform::IsEditor()) {
    if (success) success();
  } else if (sdkPlatform == SdkPlatform::ZELTO) {
    loginMgr->Logout(std::move(success), std::move(fail));
  } else {
    Log::Error("logout failed, unknown platform.");
    if (fail) fail("logout failed, unknown platform.");
  }
}

void SdkMgr::LogEvent(const std::string& eventId, const EventData& eventData) {
  if (analysisMgr != nullptr) analysisMgr->LogEvent(eventId, eventData);
}

void SdkMgr::OnUserLogin() { zeltoSdkMgr->OnUserLogin(); }

bool SdkMgr::ShouldShowAdButton(const std::string& adId) { return isRewardAdLoaded(adId); }

// Without an advertisement manager the answer is false, so ShouldShowAdButton also says no.
bool SdkMgr::isRewardAdLoaded(const std::string& adId) { return adMgr != nullptr && adMgr->isRewardAdLoaded(adId); }

void SdkMgr::LoadRewardAd(const std::string& adId) {
  if (adMgr != nullptr) adMgr->LoadRewardAd(adId);
}

void SdkMgr::ShowRewardAd(const std::string& adId, const AdCallback& callback) {
  // A skipped advertisement counts as fully played, so the caller grants its reward. AdSettingSvr
  // is not told, because that happens only in the wrapper below.
  if (ShouldSkipAd()) {
    if (callback) callback(AdResultEnum::PLAY_SUCCESS);
    return;
  }
  if (adMgr == nullptr) return;
  // callback is captured by value, since the result may come after this method has returned.
  // AdSettingSvr::INSTANCE is read again at that time for the same reason.
  adMgr->ShowRewardAd(adId, [callback](AdResultEnum result) {
    if (result == AdResultEnum::PLAY_SUCCESS && AdSettingSvr::INSTANCE != nullptr) {
      AdSettingSvr::INSTANCE->ShowRewardAd();
    }
    if (result == AdResultEnum::PLAY_FAILED && hooks.showLocalizedToast) {
      hooks.showLocalizedToast("ad_play_fail");
    }
    if (callback) callback(result);
  });
}

void SdkMgr::ShowFullScreenAdOrRewardAd(const std::string& fullScreenAdId, const std::string& rewardAdId,
                                        const AdCallback& callback) {
  AdSettingSvr* policy = AdSettingSvr::INSTANCE;
  // Without a policy this also goes to ShowFullScreenAd, which then answers SKIP, or PLAY_SUCCESS
  // where advertisements are skipped.
  if (policy == nullptr || !policy->ShouldChangeFullScreenAdToRewardAd()) {
    Log::Info("ShowFullScreenAdOrRewardAd-FullScreenAd");
    ShowFullScreenAd(fullScreenAdId, callback);
    return;
  }
  // The policy is asked about the full-screen id although the reward advertisement would play, so
  // the rule for the replaced one decides. With a yes, ShowRewardAd later informs the policy of a
  // reward play, not of a full-screen one.
  const bool shouldShow = policy->ShouldShowFullScreenAd(fullScreenAdId);
  Log::Info("ShowFullScreenAdOrRewardAd--RewardAd, shouldShow:{0}", shouldShow);
  if (shouldShow) {
    ShowRewardAd(rewardAdId, callback);
  } else {
    Log::Info("show full screen ad, return");
    if (callback) callback(AdResultEnum::SKIP);
  }
}

void SdkMgr::ShowFullScreenAd(const std::string& adId, const AdCallback& callback) {
  if (ShouldSkipAd()) {
    Log::Info("show full screen ad, skip");
    if (callback) callback(AdResultEnum::PLAY_SUCCESS);
    return;
  }
  AdSettingSvr* policy = AdSettingSvr::INSTANCE;
  if (policy != nullptr && policy->ShouldShowFullScreenAd(adId)) {
    if (adMgr == nullptr) return;
    adMgr->ShowFullScreenAd(adId, [callback](AdResultEnum result) {
      // The policy hears of a full-screen advertisement as soon as it is shown, whereas a reward
      // one is reported only on PLAY_SUCCESS.
      if (result == AdResultEnum::SHOW && AdSettingSvr::INSTANCE != nullptr) {
        AdSettingSvr::INSTANCE->ShowFullScreenAd();
      }
      if (callback) callback(result);
    });
    return;
  }
  Log::Info("show full screen ad, return");
  if (callback) callback(AdResultEnum::SKIP);
}

void SdkMgr::ShowBannerAd(const std::string& adId, AdCallback callback) {
  if (ShouldSkipAd()) {
    if (callback) callback(AdResultEnum::PLAY_SUCCESS);
    return;
  }
  // A missing policy means no banner: allowed stays false and the caller gets SKIP.
  const bool allowed = AdSettingSvr::INSTANCE != nullptr && AdSettingSvr::INSTANCE->ShouldShowBannerAdByAdId(adId);
  Log::Info("should show banner ad by adId: {0}, adId={1}", allowed, adId);
  if (allowed) {
    if (adMgr != nullptr) adMgr->ShowBannerAd(adId, std::move(callback));
    return;
  }
  Log::Info("show banner ad, return");
  if (callback) callback(AdResultEnum::SKIP);
}

void SdkMgr::HiddenBannerAd(const std::string& adId) {
  if (ShouldSkipAd()) return;
  if (adMgr != nullptr) adMgr->HideBannerAd(adId);
}

// DEV skips without asking the hook, and PROD does not skip even if the hook is set. TEST follows
// the hook, and an unset hook counts as false.
bool SdkMgr::ShouldSkipAd() {
  switch (MainSvr::ENVIRONMENT) {
    case EnvironmentEnum::DEV: return true;
    case EnvironmentEnum::TEST: {
      const bool toggle = hooks.cheatSkipAd && hooks.cheatSkipAd();
      Log::Info("environment:{0}, cheat window:{1}", EnvironmentName(MainSvr::ENVIRONMENT), toggle);
      return toggle;
    }
    case EnvironmentEnum::PROD: return false;
  }
  // Reached only by a value that no case lists, such as a number cast to the enum. It is then
  // treated like PROD, so advertisements are shown. Leaving out a default lets compilers warn when
  // a new enumerator is not handled.
  Log::Error("unknown environment:{0}", static_cast<int>(MainSvr::ENVIRONMENT));
  return false;
}

void SdkMgr::OnAppQuit() { zeltoSdkMgr->OnAppQuit(); }

}  // namespace lk
