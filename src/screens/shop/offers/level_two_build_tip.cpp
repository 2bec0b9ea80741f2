/*
 * Shows a pulsing bubble whose text steps through a fixed list of keys. The shown flag gates the
 * work: Show and Hide return early when the state already matches, and OnEachRefresh counts down
 * only while the bubble is up. When the countdown runs out it starts afresh and the next key is
 * set.
 */
#include "screens/shop/offers/level_two_build_tip.h"

#include "engine/anim/tweens.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "foundation/events/refresh_event_holder.h"
#include "foundation/util/log.h"
#include "presentation/ui/localization_text.h"
#include "rules/services/boost_records.h"

namespace lk {

LK_REGISTER_COMPONENT(LevelTwoBuildTip);

void LevelTwoBuildTip::Bind(Binder& bind) { bind("tipTxt", tipTxt); }

void LevelTwoBuildTip::Start() {
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.Add(this, &LevelTwoBuildTip::OnEachRefresh);
}

void LevelTwoBuildTip::OnDestroy() {
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.RemoveOwner(this);
  // The pulse loops without end, so it has to be stopped before its node goes.
  scaleTween.Kill();
}

void LevelTwoBuildTip::Show() {
  Log::Info("ShowTip. oldState:{0}", shown);
  if (shown) {
    return;
  }
  shown = true;
  GetNode().SetActive(true);
  scaleTween.Kill();
  // A pulse killed halfway may leave the node larger or smaller; the new one has to start from the
  // natural size.
  GetNode().SetLocalScale(glm::vec2(1.0f));
  scaleTween = Tweens::PunchScale(GetNode(), glm::vec2(SCALE), DURATION, 1, 1.0f);
  scaleTween.SetLoops(-1, false);
  ResetCountDownForShowTioDuration();
  ChangeShowTipText();
}

void LevelTwoBuildTip::Hide() {
  Log::Info("HideTip. oldState:{0}", shown);
  if (!shown) {
    return;
  }
  shown = false;
  scaleTween.Kill();
  GetNode().SetLocalScale(glm::vec2(1.0f));
  GetNode().SetActive(false);
  ResetCountDownForShowTioDuration();
}

void LevelTwoBuildTip::OnEachRefresh(int ms) {
  if (!shown) {
    return;
  }
  countDownForShowTipDuration -= ms;
  // What a tick overshoots is dropped, so one long tick changes the text once, not several times.
  if (countDownForShowTipDuration <= 0) {
    ResetCountDownForShowTioDuration();
    ChangeShowTipText();
  }
}

void LevelTwoBuildTip::ChangeShowTipText() {
  Log::Info("ChangeShowTipText");
  tipTxt->SetKeyWithParam(GetNextTipKey());
}

std::string LevelTwoBuildTip::GetNextTipKey() {
  const int count = static_cast<int>(LevelTwoBuildConfig::TIP_KEY_LIST.size());
  // The index is raised after each use and may rest one past the end. With three keys it goes 0,
  // 1, 2, then 3 is out of range and becomes 0 again.
  if (tipKeyIndex < 0 || tipKeyIndex >= count) {
    tipKeyIndex = 0;
  }
  return std::string(LevelTwoBuildConfig::TIP_KEY_LIST[static_cast<std::size_t>(tipKeyIndex++)]);
}

void LevelTwoBuildTip::ResetCountDownForShowTioDuration() {
  countDownForShowTipDuration = LevelTwoBuildConfig::SHOW_TIP_DURATION;
}

}  // namespace lk
