/*
 * Shows the rewards of a new level and ends the celebration once. Start brings up the banner, the
 * turning light and the sound, and UpdateData fills in the rewards and starts the particles. The
 * sure button and the close button both go through SureButton, which raises the follow-up events
 * and then calls Close, where the banner is hidden.
 */
#include "screens/panels/profile/user_level_up_window.h"

#include <string>

#include "engine/anim/tweens.h"
#include "engine/render/image.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "presentation/events/window_event_holder.h"
#include "presentation/media/audio_mgr.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/praise_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/events/achievement_event.h"
#include "rules/online/sdk/sdk_mgr.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/profile/user_svr.h"

namespace lk {

LK_REGISTER_COMPONENT(UserLevelUpWindow);
LK_REGISTER_WINDOW(UserLevelUpWindow, "Prefab/Window/User/UserLevelUpWindow", GuestPause::IGNORE);

void UserLevelUpWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("dishImgContainer", dishImgContainer);
  bind("dishImage", dishImage);
  bind("noDishText", noDishText);
  bind("coinNumText", coinNumText);
  bind("diamondNumText", diamondNumText);
  bind("levelText", levelText);
  bind("lightImage", lightImage);
  bind("flotageFxLeft", flotageFxLeft);
  bind("flotageFxRight", flotageFxRight);
  bind("sureBtn", sureBtn);
}

void UserLevelUpWindow::AddEvent() { sureBtn->onClick.Add(this, &UserLevelUpWindow::SureButton); }

void UserLevelUpWindow::Start() {
  if (SdkMgr::INSTANCE != nullptr) {
    SdkMgr::INSTANCE->ShowBannerAd(BANNER_AD, nullptr);
  }
  // Half a turn in 4 seconds is 45 degrees a second. Linear easing keeps that speed even, and -1
  // repeats it without end.
  Tweens::Rotate(*lightImage, -180.0f, kLightTurnSeconds).SetEase(Ease::LINEAR).SetLoops(-1);
  if (AudioMgr::INSTANCE != nullptr) {
    AudioMgr::INSTANCE->PlayEffectSound(EffectSoundEnum::NewLevel, 1.0f);
  }
}

void UserLevelUpWindow::UpdateData(int rewardCoin, int rewardDiamond, int curLevel) {
  flotageFxLeft->Play();
  flotageFxRight->Play();
  coinNumText->SetText(std::to_string(rewardCoin));
  diamondNumText->SetText(std::to_string(rewardDiamond));
  levelText->SetText("Lv." + std::to_string(curLevel));
  const std::vector<const DishConfig*> unlocked = DishConfigMgr::INSTANCE != nullptr
                                                      ? DishConfigMgr::INSTANCE->GetUnlockDishConfigByLevel(curLevel)
                                                      : std::vector<const DishConfig*>{};
  // A picture needs both an unlocked dish and the texture manager. Exactly one of the picture and
  // the no-dish line is active, so a missing manager shows the line instead of an empty frame.
  const bool hasDish = !unlocked.empty() && TextureMgr::INSTANCE != nullptr;
  dishImgContainer->SetActive(hasDish);
  noDishText->GetNode().SetActive(!hasDish);
  if (hasDish) {
    // Only the first dish is pictured, even if the level unlocks several.
    dishImage->SetSprite(TextureMgr::INSTANCE->GetDishHandbook(*unlocked.front()));
  }
}

void UserLevelUpWindow::SureButton() {
  // A press while the window is not interactable is dropped without setting the flag, so a later
  // press still counts.
  if (answered || !Interactable()) {
    return;
  }
  // Set before the events are raised, so a handler that leads back here cannot raise them twice.
  answered = true;
  flotageFxLeft->StopEmitting();
  flotageFxRight->StopEmitting();
  WindowEventHolder::USER_LEVEL_UP_WINDOW_CLOSE.Raise();
  AchievementEvent::REFRESH_TASK_WINDOW_EVENT.Raise();
  if (UserSvr::INSTANCE != nullptr) {
    PraiseMgr::TryShowPraiseWindow(UserSvr::INSTANCE->GetLevel());
  }
  Close();
}

void UserLevelUpWindow::Close() {
  // A repeated call stops here, so the banner is hidden once for each window. Calling Close
  // directly skips the events and the praise check in SureButton.
  if (IsClosing() || IsRemoved()) {
    return;
  }
  if (SdkMgr::INSTANCE != nullptr) {
    SdkMgr::INSTANCE->HiddenBannerAd(HIDE_BANNER_AD);
  }
  WindowBase::Close();
}

}  // namespace lk
