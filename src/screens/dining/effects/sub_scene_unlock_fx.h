#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Node;

// The burst over a side room that has just opened: rays swell and turn behind a glow while confetti falls.
class SubSceneUnlockFx : public Component {
  LK_COMPONENT(SubSceneUnlockFx)
 public:
  static constexpr float SWELL_SECONDS = 0.4f;
  static constexpr float TURN_SECONDS = 2.4f;
  static constexpr float FADE_SECONDS = 0.6f;

  void Bind(Binder& bind) override;
  void Start() override;

 private:
  Handle<Node> rays;
  Handle<Node> glow;
};

}  // namespace lk
