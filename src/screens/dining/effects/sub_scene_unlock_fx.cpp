/*
 * Swells two nodes from a tenth of their size, turns the rays half a circle, and fades both nodes
 * out.
 */
#include "screens/dining/effects/sub_scene_unlock_fx.h"

#include "engine/anim/tweens.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace lk {

LK_REGISTER_COMPONENT(SubSceneUnlockFx);

void SubSceneUnlockFx::Bind(Binder& bind) {
  bind("rays", rays);
  bind("glow", glow);
}

void SubSceneUnlockFx::Start() {
  for (Node* part : {rays.Get(), glow.Get()}) {
    part->SetLocalScale(0.1f);
    Tweens::Scale(*part, 1.0f, SWELL_SECONDS).SetEase(Ease::OUT_BACK);
    // The delay is 2.4 - 0.6 = 1.8 seconds, so the fade ends together with the turn.
    Tweens::Fade(*part, 0.0f, FADE_SECONDS).SetDelay(TURN_SECONDS - FADE_SECONDS);
  }
  Tweens::Rotate(*rays, rays->LocalRotation() + 180.0f, TURN_SECONDS).SetEase(Ease::LINEAR);
}

}  // namespace lk
