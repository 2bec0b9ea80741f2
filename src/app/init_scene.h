#pragma once

#include "engine/scene/component.h"

namespace lk {

// The first scene's script: starts the sound and the game clock, then moves on to "Login".
class Init : public Component {
  LK_COMPONENT(Init)
 public:
  void Start() override;
  static void GlobalMgrInit();
};

}  // namespace lk
