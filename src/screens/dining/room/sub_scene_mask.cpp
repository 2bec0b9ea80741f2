/*
 * Shows what opening a side room costs and sends the player's choice to the store scene service.
 * GameInit has to run before the refreshes, as it works out which room the cover belongs to and
 * connects the buttons. Both ways of paying end in the same success event, carrying the room
 * index. The cover does not hide itself on success; that happens when LockState is called with
 * false.
 */
#include "screens/dining/room/sub_scene_mask.h"

#include <fmt/format.h>

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "presentation/events/store_scene_event_holder.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "rules/records/config/store_scene_config.h"
#include "rules/records/enums/scene_enums.h"
#include "rules/services/store_scene_svr.h"
#include "screens/dining/dining_ports.h"

namespace lk {

LK_REGISTER_COMPONENT(SubSceneMask);

void SubSceneMask::Bind(Binder& bind) {
  bind("unlockBtnCoin", unlockBtnCoin);
  bind("unlockBtnAd", unlockBtnAd);
  bind("adButton", adButton);
  bind("costText", costText);
  bind("contentText", contentText);
  bind("adContentText", adContentText);
  bind("progressText", progressText);
}

void SubSceneMask::OnDestroy() {
  if (Button* coin = unlockBtnCoin.Get()) {
    coin->onClick.RemoveOwner(this);
  }
  if (Button* ad = unlockBtnAd.Get()) {
    ad->onClick.RemoveOwner(this);
  }
}

void SubSceneMask::GameInit() {
  // A second call would add the click handlers again, and one tap would then try to unlock twice.
  if (hadInit) {
    return;
  }
  hadInit = true;
  // The first cover among its siblings belongs to room 0 and any other to room 2; the main room,
  // 1, has none.
  maskIndex = GetNode().SiblingIndex() == 0 ? 0 : 2;
  unlockBtnCoin->onClick.Add(this, &SubSceneMask::TryUnlockSubSceneByCoin);
  unlockBtnAd->onClick.Add(this, &SubSceneMask::TryUnlockSubSceneByAd);
}

void SubSceneMask::SceneRefresh() {
  config = StoreSceneSvr::INSTANCE != nullptr ? StoreSceneSvr::INSTANCE->GetSubSceneConfig(maskIndex) : nullptr;
  // With no row there is no price to show, so the texts stay as they were.
  if (config == nullptr) {
    return;
  }
  costText->SetText(std::to_string(config->unlockCost));
  AdButtonRefresh();
  if (!DiningPorts::ShouldShowAdButton("sub_scene_unlock_ad")) {
    adButton->SetActive(false);
  }
}

void SubSceneMask::AdButtonRefresh() {
  // The room's own index: a store scene without a row for the room still counts its advertisements.
  const int watched = StoreSceneSvr::INSTANCE->GetSubSceneUnlockAdCount(maskIndex);
  const int needed = maskIndex == 0 ? 1 : 2;
  contentText->SetKeyWithParam("extend");
  adContentText->SetKeyWithParam("extend");
  // After one of two advertisements the text reads (1/2) with the 1 coloured; at zero it stays
  // plain.
  progressText->SetText(watched == 0 ? fmt::format("({0}/{1})", watched, needed)
                                     : fmt::format("(<color=#73ff15>{0}</color>/{1})", watched, needed));
}

void SubSceneMask::LockState(bool locked) {
  // The texts are filled in before the cover is switched on, so it appears with current numbers.
  SceneRefresh();
  GetNode().SetActive(locked);
}

Node* SubSceneMask::UnlockButton() const {
  return unlockBtnCoin.Get() != nullptr ? &unlockBtnCoin->GetNode() : nullptr;
}

void SubSceneMask::TryUnlockSubSceneByCoin() {
  const SceneUnlockResultEnum result = StoreSceneSvr::INSTANCE->UnlockSubSceneByCoin(maskIndex);
  // Results other than these two leave the screen unchanged.
  if (result == SceneUnlockResultEnum::LACK_OF_COIN) {
    if (WindowMgr::INSTANCE != nullptr) {
      WindowMgr::INSTANCE->ShowByName("SubsidyWindow");
    }
  } else if (result == SceneUnlockResultEnum::SUCCESS) {
    StoreSceneEventHolder::ON_SUB_SCENE_UNLOCK_SUCCESS.Raise(maskIndex);
  }
}

void SubSceneMask::TryUnlockSubSceneByAd() {
  // The cover may be gone when the advertisement ends, so the index is copied and the unlock works
  // without touching the component.
  const int index = maskIndex;
  DiningPorts::ShowRewardAd("sub_scene_unlock_ad", [this, index, token = Token()](bool played) {
    if (!played || StoreSceneSvr::INSTANCE == nullptr) {
      return;
    }
    const SceneUnlockResultEnum result = StoreSceneSvr::INSTANCE->UnlockSubSceneByAd(index);
    if (result == SceneUnlockResultEnum::SUCCESS) {
      StoreSceneEventHolder::ON_SUB_SCENE_UNLOCK_SUCCESS.Raise(index);
    }
    // Tested after the event, whose listeners run first. Just the text refresh needs the living
    // cover; the watched advertisement has counted either way.
    if (!token.expired()) {
      AdButtonRefresh();
    }
  });
}

}  // namespace lk
