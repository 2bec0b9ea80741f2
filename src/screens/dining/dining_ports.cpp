/*
 * Routes the reward advertisement calls to a hook if one is set and otherwise to SdkMgr; the
 * banner calls have no hook and do nothing while SdkMgr is absent.
 */
#include "screens/dining/dining_ports.h"

#include "rules/online/sdk/sdk_mgr.h"
#include "rules/records/enums/ad_enums.h"

namespace lk {

namespace {
constexpr const char* BANNER_HIDE_PLACEMENT = "banner_ad";
}

bool DiningPorts::ShouldShowAdButton(const std::string& placement) {
  if (shouldShowAdButton) {
    return shouldShowAdButton(placement);
  }
  return SdkMgr::INSTANCE != nullptr && SdkMgr::INSTANCE->ShouldShowAdButton(placement);
}

void DiningPorts::ShowRewardAd(const std::string& placement, std::function<void(bool played)> done) {
  if (showRewardAd) {
    showRewardAd(placement, std::move(done));
    return;
  }
  if (SdkMgr::INSTANCE == nullptr) {
    // Without a facade the caller still gets its answer, within this very call.
    if (done) {
      done(false);
    }
    return;
  }
  // Only a finished play counts; the facade reports the other outcomes too, and they change nothing.
  SdkMgr::INSTANCE->ShowRewardAd(placement, [done = std::move(done)](AdResultEnum result) {
    // PLAY_SUCCESS gives done(true) and the two failures give done(false). On any other result
    // done is not called, so a caller must not treat each report as an answer.
    if (result == AdResultEnum::PLAY_SUCCESS && done) {
      done(true);
    } else if ((result == AdResultEnum::PLAY_FAILED || result == AdResultEnum::LOAD_FAILED) && done) {
      done(false);
    }
  });
}

void DiningPorts::ShowBanner(const std::string& placement) {
  if (SdkMgr::INSTANCE != nullptr) {
    SdkMgr::INSTANCE->ShowBannerAd(placement, nullptr);
  }
}

void DiningPorts::HideBanner() {
  if (SdkMgr::INSTANCE != nullptr) {
    SdkMgr::INSTANCE->HiddenBannerAd(BANNER_HIDE_PLACEMENT);
  }
}

}  // namespace lk
