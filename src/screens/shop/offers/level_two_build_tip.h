#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class LocalizationText;

// The bubble beside the level-two build button. While shown it pulses and changes its text every few seconds,
// going on from where it stopped the last time.
class LevelTwoBuildTip : public Component {
  LK_COMPONENT(LevelTwoBuildTip)
 public:
  static constexpr float SCALE = 0.2f;
  static constexpr float DURATION = 0.8f;

  bool isShow() const { return shown; }
  void Show();
  void Hide();
  void OnEachRefresh(int ms);
  void RefreshShowTipLoop(int ms) { OnEachRefresh(ms); }
  void ChangeShowTipText();
  std::string GetNextTipKey();
  void ResetCountDownForShowTioDuration();

  void Bind(Binder& bind) override;
  void Start() override;
  void OnDestroy() override;

 private:
  Handle<LocalizationText> tipTxt;
  TweenHandle scaleTween;
  int countDownForShowTipDuration = 0;
  int tipKeyIndex = 0;
  bool shown = false;
};

}  // namespace lk
