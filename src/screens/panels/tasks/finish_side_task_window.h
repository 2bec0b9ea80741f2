#pragma once

#include <optional>
#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"
#include "rules/records/config/item_config.h"

namespace lk {

class Button;
class Image;
class LocalizationText;

// Shows a claimed side goal: its medal, its title and its reward, under a turning light, until the player
// confirms; the confirm sends the (already granted) reward flying to the bar.
class FinishSideTaskWindow : public WindowBase {
  LK_COMPONENT(FinishSideTaskWindow)
 public:
  static constexpr float kLightTurnSeconds = 4.0f;

  void UpdateView(const std::string& spriteIcon, const std::string& title, const ItemConfig& itemConfig,
                  int startDiamondNum);
  void AddEvent() override;

  void Bind(Binder& bind) override;

 private:
  void OnConfirm();

  Handle<LocalizationText> titleText;
  Handle<Image> medalIcon;
  Handle<Button> confirmBtn;
  Handle<Node> lightImg;
  Handle<Image> rewardIcon;
  Handle<LocalizationText> rewardNumText;
  std::optional<ItemConfig> item;
  TweenHandle rotateTween;
  int diamondNum = 0;
};

}  // namespace lk
