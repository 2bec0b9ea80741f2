#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Button;
class Label;
class LevelTwoBuildTip;
class LevelTwoBuildWindow;
class LocalizationText;
class WindowBase;

// The home screen's level-two build button: its name while the boost is off, the time left (or "永久") while it
// runs. From player level two a tip beside it reminds the player now and then, while the boost is off and its
// offer closed. A press opens the offer, or says that the boost already runs.
class LevelTwoBuildButton : public Component {
  LK_COMPONENT(LevelTwoBuildButton)
 public:
  void Refresh();
  void OnEachRefresh(int ms);
  void RefreshCountDownToShowTipInterval(int ms);
  void ShowTip();
  void HideTip();
  void ResetCountDownToShowTip();
  void OnEffectStart();
  void OnEffectEnd();
  void OnLevelTwoBuildWindowShow();
  void OnLevelTwoBuildWindowClose(WindowBase& window);
  void OnClick();

  bool IsLevelTwoBuildWindowShow() const { return isLevelTwoBuildWindowShow; }
  std::int64_t CountDownToShowTip() const { return countDownToShowTip; }
  LevelTwoBuildTip* Tip() const { return levelTwoBuildTip.Get(); }

  void Bind(Binder& bind) override;
  void Start() override;
  void OnDestroy() override;

 private:
  Handle<Button> button;
  Handle<LocalizationText> nameTxt;
  Handle<Label> countDownTxt;
  Handle<LevelTwoBuildTip> levelTwoBuildTip;
  Handle<LevelTwoBuildWindow> openWindow;
  bool isLevelTwoBuildWindowShow = false;
  std::int64_t countDownToShowTip = 0;
};

}  // namespace lk
