#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Image;
class Node;

// The pulsing mark over the special guest: a gift while he waits for the player's word, a tick once his
// appointment is ready to collect.
class GuestAmazingTips : public Component {
  LK_COMPONENT(GuestAmazingTips)
 public:
  static constexpr float ANI_TIME = 0.7f;
  static constexpr float PULSE_SCALE = 0.7f;
  static constexpr const char* AMAZING_SPRITE = "texture/home/gift_box/box";
  static constexpr const char* FINISHED_SPRITE = "texture/ui/check";

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

  void Init(bool isAmazing);
  void Remove();
  bool IsAmazing() const { return amazing; }

 private:
  void Pulse(bool shrink);

  Handle<Node> bgTran;
  Handle<Image> amazingIcon;
  TweenHandle aniTweener;
  bool amazing = true;
};

}  // namespace lk
