#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/handle.h"
#include "presentation/ui/tile_windows.h"
#include "presentation/ui/window_base.h"

namespace lk {

class Armature;
class Button;
class Image;
class LocalizationText;
class Node;
struct DishConfig;

// Presents a dish won by a special exploration: a gift box drops in and opens, the dish rises out of it with its
// name, a light turns behind it, and the player takes it with the confirm button.
class OpenBoxWindow : public WindowBase, public IDishRevealWindow {
  LK_COMPONENT(OpenBoxWindow)
 public:
  static constexpr float LIGHT_TURN_SECONDS = 4.0f;

  void Bind(Binder& bind) override;
  void AddEvent() override;
  void OnDestroy() override;
  void Play(const DishConfig& dishConfig) override;
  float AnimInTime() const { return animInTime; }

 private:
  Handle<Armature> boxAnim;
  Handle<Node> starAnim;
  Handle<Image> lightImg;
  Handle<Node> rotateLightImg;
  Handle<Image> dishImg;
  Handle<Node> dishParent;
  Handle<LocalizationText> dishName;
  Handle<Button> confirmBtn;
  TweenHandle lightTurn;
  float animInTime = 0.0f;
  float animOpenTime = 0.0f;
};

}  // namespace lk
