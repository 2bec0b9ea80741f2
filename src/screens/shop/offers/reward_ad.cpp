/*
 * Carries a press on an advertisement button through to its reward. Play reports the click, asks
 * the SDK for the advertisement and leaves a callback that holds copies of all it needs. On
 * success the callback checks the shared flag and then the scene before it runs the grant and the
 * view update.
 */
#include "screens/shop/offers/reward_ad.h"

#include "engine/scene/component_registry.h"
#include "foundation/util/log.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/online/sdk/sdk_mgr.h"

namespace lk {

LK_REGISTER_COMPONENT(RewardAdScene);

bool RewardAd::Ready(const std::string& adId) {
  return SdkMgr::INSTANCE != nullptr && SdkMgr::INSTANCE->ShouldShowAdButton(adId);
}

void RewardAd::Play(const std::string& adId, const AnalysisEvent& event, Action grant, const Handle<Component>& view,
                    Action onGranted, std::shared_ptr<bool> settled) {
  // Sent before the SDK check, so a press is counted even when no advertisement can follow.
  AnalysisMgr::SendClickRewardAdBtnEvent(event);
  AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::CLICK_ADVERTISEMENT, "");
  if (SdkMgr::INSTANCE == nullptr) {
    Log::Warning("no advertisement for {0}: the SDK is not there", adId);
    return;
  }
  Handle<RewardAdScene> scene(RewardAdScene::INSTANCE);
  // Without a flag from the caller, the request gets its own, which still stops a repeated success
  // from paying twice.
  if (!settled) {
    settled = std::make_shared<bool>(false);
  }
  SdkMgr::INSTANCE->ShowRewardAd(adId, [adId, event, grant = std::move(grant), view, onGranted = std::move(onGranted),
                                        scene, settled](AdResultEnum result) {
    if (result == AdResultEnum::PLAY_SUCCESS) {
      if (*settled) {
        Log::Warning("advertisement {0} rewarded after its offer paid out, nothing more is granted", adId);
      } else if (!scene) {
        Log::Warning("advertisement {0} rewarded after its scene ended, nothing is granted", adId);
      } else {
        *settled = true;
        if (grant) grant();
        if (view && onGranted) onGranted();
      }
    }
    AnalysisMgr::SendAdCallbackEvent(event, result);
  });
}

}  // namespace lk
