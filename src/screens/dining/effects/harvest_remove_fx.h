#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "presentation/media/effect_players.h"

namespace lk {

class Image;

// One icon of an earned item that pops up where it was earned and flies to its counter in the top bar: the coins
// a guest pays, the diamonds and dishes of a reward. It goes back to its pool when it lands.
class HarvestRemoveFx : public Component, public IItemFlyFx {
  LK_COMPONENT(HarvestRemoveFx)
 public:
  static constexpr float POP_SECONDS = 0.15f;
  static constexpr float FLY_SECONDS = 0.6f;
  static constexpr int DRAW_ORDER = 5000;

  void Bind(Binder& bind) override;
  void OnDisable() override;
  void PlayFly(int itemType, int id, glm::vec2 startPos, glm::vec2 targetPos, SortingLayerEnum layer) override;

 private:
  void Land();

  Handle<Image> icon;
  TweenHandle motion;
};

}  // namespace lk
