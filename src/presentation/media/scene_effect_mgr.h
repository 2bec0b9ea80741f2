#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"

namespace lk {

class Node;

enum class SceneEffectEnum { STORE_SCENE_CHANGE = 0, SUB_SCENE_UNLOCK = 1, HOT_SELL_STAR = 2 };

// Places the dining room's three large effects: the change of restaurant, a room opening, and the star of a dish
// that sells well. Their templates are set on the manager's node.
class SceneEffectMgr : public Component, public SingleInstance<SceneEffectMgr> {
  LK_COMPONENT(SceneEffectMgr)
 public:
  SceneEffectMgr();
  ~SceneEffectMgr() override;

  // A new copy of the effect under `parent` (this manager when null) at a local position; null for a value
  // outside the three or an effect without a template.
  Node* ShowEffectAt(SceneEffectEnum type, glm::vec2 pos, Node* parent = nullptr);
  // Ends an effect: one without particles goes at once; otherwise its particles stop, and the hot-selling star
  // goes once the last of them has died. `destroyRightNow` changes nothing.
  void EffectorRemove(Node* effector, bool destroyRightNow, SceneEffectEnum type);

  void Bind(Binder& bind) override;

 private:
  std::string storeSceneChange;
  std::string fxSubSceneUnlock;
  std::string hotSellStar;
};

}  // namespace lk
