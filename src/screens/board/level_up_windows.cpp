/*
 * Holds the free level-up offer and the two windows that announce a dish's new level. The offer
 * takes its callbacks in UpdateData, and an ad watched to the end, a diamond payment or the close
 * button leads to Answer, which runs at most one of them, once, and then closes the window. The
 * announcement windows share a base that keeps the level label's template, shows the banner and
 * plays the sound in Awake; their UpdateData fills in the numbers or closes the window when the
 * dish does not fit. Both kinds hide the banner on their way out.
 */
#include "screens/board/level_up_windows.h"

#include <string>

#include "engine/anim/tweens.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/util/log.h"
#include "presentation/media/audio_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/online/sdk/analysis_event.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/online/sdk/sdk_mgr.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/model/dish_data.h"
#include "rules/records/profile/user_svr.h"
#include "screens/board/board_sprites.h"

namespace lk {

LK_REGISTER_COMPONENT(FreeLevelUpWindow);
LK_REGISTER_WINDOW(FreeLevelUpWindow, "Prefab/Window/FreeLevelUpWindow/FreeLevelUpWindow", GuestPause::IGNORE);
LK_REGISTER_COMPONENT(NormalDishLevelUpWindow);
LK_REGISTER_WINDOW(NormalDishLevelUpWindow, "Prefab/Window/DishLevelUpWindow/NormalDishLevelUpWindow");
LK_REGISTER_COMPONENT(SpecialDishLevelUpWindow);
LK_REGISTER_WINDOW(SpecialDishLevelUpWindow, "Prefab/Window/DishLevelUpWindow/SpecialDishLevelUpWindow");

namespace {

const auto& FREE_REWARD = Analysis::RewardEvent::FREE_UPGRADE_LEVEL;
constexpr const char* PLACEHOLDER = "[$1]";

// Fills only the first placeholder: "x[$1]" with 20 gives "x20". A template without one is dropped
// altogether and the bare number is returned.
std::string Replaced(const std::string& templateText, long long number) {
  std::string text = templateText;
  const std::size_t at = text.find(PLACEHOLDER);
  if (at == std::string::npos) {
    return std::to_string(number);
  }
  return text.replace(at, std::string(PLACEHOLDER).size(), std::to_string(number));
}

void HideBanner() {
  if (SdkMgr::INSTANCE != nullptr) {
    SdkMgr::INSTANCE->HiddenBannerAd(DishLevelUpWindowBase::BANNER_HIDE);
  }
}

}  // namespace

// -- Free level-up offer --

void FreeLevelUpWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("lowDishImage", lowDishImage);
  bind("lowLvText", lowLvText);
  bind("highDishImage", highDishImage);
  bind("highLvText", highLvText);
  bind("tipsText", tipsText);
  bind("adBtn", adBtn);
  bind("adBtnImageIcon", adBtnImageIcon);
  bind("diamondBtn", diamondBtn);
  bind("diamondText", diamondText);
}

void FreeLevelUpWindow::Awake() {
  WindowBase::Awake();
  if (SdkMgr::INSTANCE != nullptr) {
    SdkMgr::INSTANCE->ShowBannerAd(BANNER, [](AdResultEnum) {});
  }
  adBtnImageIcon->SetActive(SdkMgr::INSTANCE != nullptr && SdkMgr::INSTANCE->ShouldShowAdButton(AD_ID));
}

void FreeLevelUpWindow::AddEvent() {
  adBtn->onClick.Add(this, &FreeLevelUpWindow::OnAd);
  diamondBtn->onClick.Add(this, &FreeLevelUpWindow::OnDiamond);
}

void FreeLevelUpWindow::UpdateData(const DishConfig& dishConfig, int lowLevel, int highLevel, ConfirmAction confirm,
                                   Action cancel) {
  AnalysisMgr::SendShowRewardPageEvent(FREE_REWARD);
  lowDishImage->SetSprite(BoardSprites::Dish(dishConfig, lowLevel));
  highDishImage->SetSprite(BoardSprites::Dish(dishConfig, highLevel));
  lowLvText->SetText("Lv" + std::to_string(lowLevel));
  highLvText->SetText("Lv" + std::to_string(highLevel));
  tipsText->SetLocalizationParamList({{dishConfig.name, true}, {std::to_string(highLevel), false}});
  diamondText->SetText(Replaced(diamondText->Text(), DIAMOND_COST));
  CheckAdAndShowButton();
  confirmAction = std::move(confirm);
  cancelAction = std::move(cancel);
}

void FreeLevelUpWindow::CheckAdAndShowButton() {
  const bool adReady = SdkMgr::INSTANCE != nullptr && SdkMgr::INSTANCE->ShouldShowAdButton(AD_ID);
  adBtn->GetNode().SetActive(adReady);
  diamondBtn->GetNode().SetActive(true);
  // Alone, the diamond button takes the middle.
  if (!diamondHome) {
    // The designed position is remembered once, before the line below can move the button;
    // otherwise a later call would take the middle for its home. With a home of (120, -200) and no
    // ad ready, the button goes to (0, -200).
    diamondHome = glm::vec2(diamondBtn->GetNode().LocalPosition());
  }
  diamondBtn->GetNode().SetLocalPosition(adReady ? *diamondHome : glm::vec2(0.0f, diamondHome->y));
  if (adReady) {
    AnalysisMgr::SendShowRewardAdBtnEvent(FREE_REWARD);
  }
}

void FreeLevelUpWindow::Answer(bool confirmed, int diamondsPaid) {
  if (answered) {
    return;
  }
  // The flag is set and both callbacks are moved out of the members before either runs, so a
  // callback that leads back here finds the offer already settled. The window closes only after
  // the callback has returned.
  answered = true;
  ConfirmAction confirm = std::move(confirmAction);
  Action cancel = std::move(cancelAction);
  confirmAction = nullptr;
  cancelAction = nullptr;
  if (confirmed && confirm) {
    confirm(diamondsPaid);
  } else if (!confirmed && cancel) {
    cancel();
  }
  CloseWindow();
}

// Does not test Interactable itself; the handlers that lead here through Answer have done so
// already.
void FreeLevelUpWindow::CloseWindow() {
  HideBanner();
  Close();
}

void FreeLevelUpWindow::OnAd() {
  // While an ad is pending a second one cannot start. The diamond button stays usable, and if it
  // settles the offer first, Answer ignores the ad's later success.
  if (answered || adPending || !Interactable()) {
    return;
  }
  AnalysisMgr::SendClickRewardAdBtnEvent(FREE_REWARD);
  AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::CLICK_ADVERTISEMENT, "");
  if (SdkMgr::INSTANCE == nullptr) {
    return;
  }
  adPending = true;
  // The ad may finish after the window is gone, so the callback holds a handle and tests it before
  // touching any member. The analysis event is sent in either case.
  Handle<FreeLevelUpWindow> self(this);
  SdkMgr::INSTANCE->ShowRewardAd(AD_ID, [self](AdResultEnum result) {
    AnalysisMgr::SendAdCallbackEvent(FREE_REWARD, result);
    if (!self) {
      return;
    }
    if (result == AdResultEnum::PLAY_SUCCESS) {
      self->adPending = false;
      if (self->Interactable()) {
        // Zero tells the confirm callback that the level was earned by an ad and not paid for in
        // diamonds.
        self->Answer(true, 0);
      }
    } else if (result == AdResultEnum::CLOSE || result == AdResultEnum::PLAY_FAILED || result == AdResultEnum::SKIP ||
               result == AdResultEnum::LOAD_FAILED) {
      // These results leave the offer unanswered and only free the ad button, so the player can
      // try again, pay or close. A result not named here keeps the ad pending.
      self->adPending = false;
    }
  });
}

void FreeLevelUpWindow::OnDiamond() {
  if (answered || !Interactable()) {
    return;
  }
  AnalysisMgr::SendClickRewardDiamondBtnEvent(FREE_REWARD);
  // The diamonds are taken before the offer is answered. When they are short, the window stays
  // open and unanswered behind the standard message.
  if (UserSvr::INSTANCE == nullptr || !UserSvr::INSTANCE->ReduceDiamond(DIAMOND_COST)) {
    if (WindowMgr::INSTANCE != nullptr) {
      WindowMgr::INSTANCE->ShowDiamondNotEnoughToastAndWindow();
    }
    return;
  }
  Answer(true, DIAMOND_COST);
}

void FreeLevelUpWindow::OnCloseButton() {
  if (answered || !Interactable()) {
    return;
  }
  // Closing counts as a refusal, so the cancel callback runs and the caller gets an answer either
  // way.
  Answer(false, 0);
}

// -- Dish level-up windows --

void DishLevelUpWindowBase::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("dishImage", dishImage);
  bind("lvText", lvText);
  bind("lightImage", lightImage);
  bind.Optional("confirmBtn", confirmBtn);
}

void DishLevelUpWindowBase::Awake() {
  WindowBase::Awake();
  // Kept before the first number is written, because filling the label overwrites the placeholder
  // that later replacements need.
  lvTemplate = lvText->Text();
  if (SdkMgr::INSTANCE != nullptr) {
    SdkMgr::INSTANCE->ShowBannerAd(Banner(), [](AdResultEnum) {});
  }
  lightTurn = Tweens::Rotate(*lightImage, -180.0f, LIGHT_TURN_SECONDS).SetEase(Ease::LINEAR).SetLoops(-1, false);
  if (AudioMgr::INSTANCE != nullptr) {
    AudioMgr::INSTANCE->PlayEffectSound(EffectSoundEnum::NewLevel, 1.0f);
  }
}

void DishLevelUpWindowBase::AddEvent() {
  // The button was bound as optional, so a prefab without one is accepted and this step is
  // skipped.
  if (Button* confirm = confirmBtn.Get()) {
    confirm->onClick.Add(this, &DishLevelUpWindowBase::CloseWindow);
  }
}

void DishLevelUpWindowBase::CloseWindow() {
  // Once the window has stopped taking input, a repeated press neither hides the banner nor closes
  // it a second time.
  if (!Interactable()) {
    return;
  }
  HideBanner();
  Close();
}

void DishLevelUpWindowBase::ReplaceNumber(LocalizationText& label, const std::string& templateText, long long number) {
  label.SetText(Replaced(templateText, number));
}

void NormalDishLevelUpWindow::Bind(Binder& bind) {
  DishLevelUpWindowBase::Bind(bind);
  bind("cashNumText", cashNumText);
}

void NormalDishLevelUpWindow::UpdateData(const std::shared_ptr<DishData>& dishData) {
  if (cashTemplate.empty()) {
    // Read only while the stored template is empty, so a second call does not mistake the label's
    // filled-in text for the template.
    cashTemplate = cashNumText->Text();
  }
  // This window exists to announce a coin reward, so a missing dish or a reward of zero or less is
  // logged and closes it before any label is changed.
  if (!dishData || dishData->rewardCoinForNewHighestLevel <= 0) {
    Log::Error("dish level {0} error", dishData ? dishData->level : 0);
    CloseWindow();
    return;
  }
  ReplaceNumber(*cashNumText, cashTemplate, dishData->rewardCoinForNewHighestLevel);
  SetTitle(dishData->Config().name);
  ReplaceNumber(*lvText, lvTemplate, dishData->level);
  dishImage->SetSprite(BoardSprites::Dish(dishData->Config(), dishData->level));
}

void SpecialDishLevelUpWindow::Bind(Binder& bind) {
  DishLevelUpWindowBase::Bind(bind);
  bind("originalTime", originalTime);
  bind("newTime", newTime);
  bind("originalNum", originalNum);
  bind("newNum", newNum);
}

void SpecialDishLevelUpWindow::UpdateData(const std::shared_ptr<DishData>& dishData) {
  if (originalNumTemplate.empty()) {
    originalNumTemplate = originalNum->Text();
    newNumTemplate = newNum->Text();
  }
  // A missing dish counts as level 0 and so falls under the same rejection as level 1; past that
  // check the dish can be dereferenced.
  const int level = dishData ? dishData->level : 0;
  // The window follows a level-up, so the level before it exists in the dish's lists.
  if (level <= 1) {
    Log::Warning("special dish new level error, it's too low: {0}", level);
    CloseWindow();
    return;
  }
  const DishConfig& config = dishData->Config();
  // Gives 0 for an index outside the list, so a config with fewer entries than levels shows zeros
  // instead of reading past its end.
  const auto at = [](const std::vector<int>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : 0;
  };
  SetTitle(config.name);
  dishImage->SetSprite(BoardSprites::Dish(config, level));
  ReplaceNumber(*lvText, lvTemplate, level);
  // Levels count from 1 and list entries from 0: at level 3 the old values come from entry 1 and
  // the new ones from entry 2. Times are divided as whole numbers, so 4500 is shown as 4.
  originalTime->SetNonLocalizationParam({std::to_string(at(config.prodTime, level - 2) / 1000)});
  newTime->SetNonLocalizationParam({std::to_string(at(config.prodTime, level - 1) / 1000)});
  ReplaceNumber(*originalNum, originalNumTemplate, at(config.capacity, level - 2));
  ReplaceNumber(*newNum, newNumTemplate, at(config.capacity, level - 1));
}

}  // namespace lk
