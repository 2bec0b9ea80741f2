#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"

namespace lk {

class Button;
class LocalizationText;

// The developer window of test builds: a level's experience, coins and diamonds at a press, a data reset, a
// prepared level-20 game, the dining room's scene one step down or up, and two switches that the rest of the game
// reads (skip advertisements, a free level-up on every dish build). Its texts are fixed; production builds have
// no way to it, and it refuses to open there.
class CheatWindow : public WindowBase {
  LK_COMPONENT(CheatWindow)
 public:
  static constexpr const char* FAKE_DATA_PATH = "FakeData/20";
  static constexpr int kCoinGift = 100000;
  static constexpr int kDiamondGift = 1000;

  static bool Enable();
  static bool IsSkipAd();
  static bool IsDishFreeLevelUp();
  static std::string GetBoolStr(bool value) { return value ? "开" : "关"; }
  static void NotFinish();

  void RefreshAll();
  void CloseButton() { Close(); }

  void Bind(Binder& bind) override;
  void Awake() override;

 private:
  void BindButtons();
  void ShowSceneNum();
  static void RemoveServerBackup();

  Handle<Button> increaseExpButton;
  Handle<Button> increaseCoinButton;
  Handle<Button> increaseDiamondButton;
  Handle<Button> resetDataButton;
  Handle<Button> setDataLevelButton;
  Handle<Button> preSceneButton;
  Handle<Button> nextSceneButton;
  Handle<LocalizationText> curSceneNum;
  Handle<Button> skipAdButton;
  Handle<LocalizationText> skipAdText;
  Handle<Button> dishFreeLevelUpButton;
  Handle<LocalizationText> dishFreeLevelUpText;
};

}  // namespace lk
