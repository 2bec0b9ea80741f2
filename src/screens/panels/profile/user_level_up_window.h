#pragma once

#include "engine/scene/handle.h"
#include "presentation/ui/event_window_mgr.h"
#include "presentation/ui/window_base.h"

namespace lk {

class Button;
class Image;
class LocalizationText;
class Node;
class ParticleEmitter;

// Celebrates a new level: the coins and diamonds it granted and the dish it unlocked (or a line saying none
// came), under a turning light and two streams of confetti, with a banner advertisement while it is open.
class UserLevelUpWindow : public WindowBase, public ILevelUpWindow {
  LK_COMPONENT(UserLevelUpWindow)
 public:
  static constexpr const char* BANNER_AD = "user_level_up_banner";
  static constexpr const char* HIDE_BANNER_AD = "banner_ad";
  static constexpr float kLightTurnSeconds = 4.0f;

  void UpdateData(int rewardCoin, int rewardDiamond, int curLevel) override;
  void SureButton();
  void Close() override;
  void OnCloseButton() override { SureButton(); }

  void Bind(Binder& bind) override;
  void AddEvent() override;
  void Start() override;

 private:
  Handle<Node> dishImgContainer;
  Handle<Image> dishImage;
  Handle<LocalizationText> noDishText;
  Handle<LocalizationText> coinNumText;
  Handle<LocalizationText> diamondNumText;
  Handle<LocalizationText> levelText;
  Handle<Node> lightImage;
  Handle<ParticleEmitter> flotageFxLeft;
  Handle<ParticleEmitter> flotageFxRight;
  Handle<Button> sureBtn;
  bool answered = false;
};

}  // namespace lk
