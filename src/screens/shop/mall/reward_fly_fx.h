#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "presentation/media/effect_players.h"

namespace lk {

class Image;

// One reward icon that flies in an arc from where it was earned to its counter, then goes back to its pool.
class HarvestRemoveFx : public Component, public IItemFlyFx {
  LK_COMPONENT(HarvestRemoveFx)
 public:
  static constexpr float FLY_SECONDS = 0.55f;

  void Bind(Binder& bind) override;
  void PlayFly(int itemType, int id, glm::vec2 startPos, glm::vec2 targetPos, SortingLayerEnum layer) override;

 private:
  Handle<Image> icon;
};

// A burst of diamonds that spread from where they were earned and then gather at the diamond counter. Its end
// runs the caller's action and tells the counters to count up. The three sizes differ in how many fly.
class DiamondBurstFx : public Component, public IDiamondBurstFx {
 public:
  static constexpr float SPREAD_SECONDS = 0.25f;
  static constexpr float FLY_SECONDS = 0.5f;
  static constexpr float STAGGER_SECONDS = 0.04f;

  void PlayBurst(int amount, glm::vec2 startPos, glm::vec2 targetPos, std::function<void()> complete) override;

 private:
  void Finish(int amount, std::function<void()> complete);
};

class LittleDiamondRemoveFx : public DiamondBurstFx {
  LK_COMPONENT(LittleDiamondRemoveFx)
};

class SomeDiamondRemoveFx : public DiamondBurstFx {
  LK_COMPONENT(SomeDiamondRemoveFx)
};

class ManyDiamondRemoveFx : public DiamondBurstFx {
  LK_COMPONENT(ManyDiamondRemoveFx)
};

}  // namespace lk
