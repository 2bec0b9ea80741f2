/*
 * Drives the boost button on the home screen and the timer that brings up its tip. The shared
 * countdown event feeds OnEachRefresh, which advances the tip timer and then redraws the label.
 * The boost's start and end, and the opening and closing of the offer, each set that timer back to
 * a full interval. OnClick shows a toast while the boost runs; otherwise it opens the offer and
 * notes it in openWindow and isLevelTwoBuildWindowShow, which holds the tip back until the
 * window's removal event arrives.
 */
#include "screens/shop/offers/level_two_build_button.h"

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "foundation/events/refresh_event_holder.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/util/date_util.h"
#include "foundation/util/log.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "rules/events/level_two_build_event_holder.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "rules/records/enums/prop_type_enum.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/boost_records.h"
#include "rules/services/buff_svr.h"
#include "rules/services/level_two_build_svr.h"
#include "screens/shop/offers/level_two_build_tip.h"
#include "screens/shop/offers/level_two_build_window.h"

namespace lk {

LK_REGISTER_COMPONENT(LevelTwoBuildButton);

namespace {

constexpr const char* PERMANENT_TEXT = "永久";

// A missing service counts as no boost. True therefore also proves that the service exists, which
// lets Refresh ask it for the time left without a check of its own.
bool BoostRunning() { return LevelTwoBuildSvr::INSTANCE != nullptr && LevelTwoBuildSvr::INSTANCE->IsCountDowning(); }

}  // namespace

void LevelTwoBuildButton::Bind(Binder& bind) {
  // The button is looked up on the component's own node, not by a bound name. Start uses it
  // unchecked, so its absence has to fail the binding.
  button = bind.GetNode().GetComponent<Button>();
  if (!button) {
    bind.Fail("the level-two build button sits on a button");
  }
  bind("nameTxt", nameTxt);
  bind("countDownTxt", countDownTxt);
  bind("levelTwoBuildTip", levelTwoBuildTip);
}

void LevelTwoBuildButton::Start() {
  button->onClick.Add(this, &LevelTwoBuildButton::OnClick);
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.Add(this, &LevelTwoBuildButton::OnEachRefresh);
  LevelTwoBuildEventHolder::ON_EFFECT_START.Add(this, [this] { OnEffectStart(); });
  LevelTwoBuildEventHolder::ON_EFFECT_END.Add(this, [this] { OnEffectEnd(); });
  Refresh();
  // The timer starts at 0, so without the reset in HideTip the first tick could bring up the tip
  // at once.
  HideTip();
}

void LevelTwoBuildButton::OnDestroy() {
  // These events do not belong to this component and go on after it, so its subscriptions have to
  // be taken off here.
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.RemoveOwner(this);
  LevelTwoBuildEventHolder::ON_EFFECT_START.RemoveOwner(this);
  LevelTwoBuildEventHolder::ON_EFFECT_END.RemoveOwner(this);
  // The button or the window may have gone first; the handle then gives null and there is nothing
  // to take off.
  if (Button* own = button.Get()) {
    own->onClick.RemoveOwner(this);
  }
  if (LevelTwoBuildWindow* window = openWindow.Get()) {
    window->onWindowRemove.RemoveOwner(this);
  }
}

void LevelTwoBuildButton::OnEachRefresh(int ms) {
  RefreshCountDownToShowTipInterval(ms);
  Refresh();
}

void LevelTwoBuildButton::Refresh() {
  const bool running = BoostRunning();
  nameTxt->GetNode().SetActive(!running);
  countDownTxt->GetNode().SetActive(running);
  if (!running) {
    return;
  }
  // The permanent buff counts only while the boost runs, and then replaces the time left with a
  // fixed word.
  const bool permanent =
      BuffSvr::INSTANCE != nullptr && BuffSvr::INSTANCE->CheckHadBuff(PropTypeEnum::PERMANENT_LEVEL_TWO_BUILD);
  countDownTxt->SetText(permanent ? PERMANENT_TEXT
                                  : DateUtil::ConvertMilliSecondInMin(LevelTwoBuildSvr::INSTANCE->GetCountDown()));
}

void LevelTwoBuildButton::RefreshCountDownToShowTipInterval(int ms) {
  const int level = UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->GetLevel() : 1;
  const bool tipShown = levelTwoBuildTip && levelTwoBuildTip->isShow();
  // While one of these conditions holds, the timer stands still and keeps its value. Without a
  // user service the level counts as 1.
  if (tipShown || isLevelTwoBuildWindowShow || BoostRunning() || level < LevelTwoBuildConfig::SHOW_TIP_USER_LEVEL) {
    return;
  }
  // With 300 ms left, a tick of 1000 gives -700 and shows the tip; the reset in ShowTip then drops
  // the overshoot.
  countDownToShowTip -= ms;
  if (countDownToShowTip <= 0) {
    ShowTip();
  }
}

void LevelTwoBuildButton::ResetCountDownToShowTip() {
  Log::Info("ResetCountDownToShowTip");
  countDownToShowTip = LevelTwoBuildConfig::SHOW_TIP_INTERVAL();
}

void LevelTwoBuildButton::ShowTip() {
  if (levelTwoBuildTip) levelTwoBuildTip->Show();
  // Runs even when no tip is bound: a timer left at or below zero would lead back here on the next
  // tick.
  ResetCountDownToShowTip();
}

void LevelTwoBuildButton::HideTip() {
  if (levelTwoBuildTip) levelTwoBuildTip->Hide();
  ResetCountDownToShowTip();
}

void LevelTwoBuildButton::OnEffectStart() {
  Log::Info("OnEffectStart");
  HideTip();
}

void LevelTwoBuildButton::OnEffectEnd() {
  Log::Info("OnEffectEnd");
  ResetCountDownToShowTip();
}

void LevelTwoBuildButton::OnLevelTwoBuildWindowShow() {
  isLevelTwoBuildWindowShow = true;
  ResetCountDownToShowTip();
}

void LevelTwoBuildButton::OnLevelTwoBuildWindowClose(WindowBase&) {
  isLevelTwoBuildWindowShow = false;
  ResetCountDownToShowTip();
}

void LevelTwoBuildButton::OnClick() {
  if (BoostRunning()) {
    if (WindowMgr::INSTANCE != nullptr) {
      WindowMgr::INSTANCE->ShowToast(LocalizationMgr::INSTANCE.GetLocalizationText("level_two_build_already_effect"));
    }
    return;
  }
  HideTip();
  AnalysisMgr::SendShowRewardPageEvent(Analysis::RewardEvent::TWO_LEVEL_DISH_MAKE);
  if (WindowMgr::INSTANCE == nullptr) {
    return;
  }
  auto* window = WindowMgr::INSTANCE->Show<LevelTwoBuildWindow>();
  if (window == nullptr) {
    return;
  }
  // This window has no Init; UpdateData sets its buttons to match whether an advertisement is
  // ready.
  window->UpdateData();
  window->onWindowRemove.Add(this, &LevelTwoBuildButton::OnLevelTwoBuildWindowClose);
  // Remembered so that OnDestroy can unsubscribe from a window that is still open when the button
  // goes.
  openWindow = window;
  OnLevelTwoBuildWindowShow();
}

}  // namespace lk
