#pragma once

#include <string>
#include <vector>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Armature;
class Image;
class Node;

// The counter with the cook behind it. The cook brushes oil, fans the fire and bakes in turn; the counter's
// picture and its fan follow the store scene, and the guest-free mode makes him work twice as fast.
class BossArea : public Component, public SingleInstance<BossArea> {
  LK_COMPONENT(BossArea)
 public:
  void Bind(Binder& bind) override;
  void Start() override;
  void OnDestroy() override;

  void SetBossSpeed(float speed);
  void SceneRefresh();
  void BossAniState(bool state);
  void BossFlowState(bool state);
  int BossAniIndex() const { return bossAniIndex; }
  Node* CurFan() const { return curFan.Get(); }

 private:
  void PlayNext();

  Handle<Image> bossAreaBg;
  Handle<Armature> bossAniCtrl;
  Handle<Node> fanHolder;
  bool bossFlowState = true;
  std::vector<std::string> bossAnims{"Brush-oil", "extra-hot", "bake"};
  int bossAniIndex = 0;
  std::vector<int> fanSetting{0, 1, 0, 1, 0, 1};
  Handle<Node> curFan;
};

}  // namespace lk
