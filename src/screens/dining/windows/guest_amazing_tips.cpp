/*
 * Shows one of two sprites and pulses its background while the component is enabled. Each finished
 * tween starts the opposite one through Pulse, and OnDisable breaks that chain.
 */
#include "screens/dining/windows/guest_amazing_tips.h"

#include "engine/anim/tweens.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/media/object_mgr.h"

namespace lk {

LK_REGISTER_COMPONENT(GuestAmazingTips);
LK_REGISTER_POOLED(GuestAmazingTips, "Prefab/Home/StoreScene/GuestAmazingTips");

void GuestAmazingTips::Bind(Binder& bind) {
  bind("bgTran", bgTran);
  bind("amazingIcon", amazingIcon);
}

void GuestAmazingTips::OnEnable() { Pulse(true); }

void GuestAmazingTips::OnDisable() {
  aniTweener.Kill();
  // The tween may have been cut off halfway, so the size is reset for the next use.
  if (Node* bg = bgTran.Get()) {
    bg->SetLocalScale(glm::vec2(1.0f));
  }
}

void GuestAmazingTips::Init(bool isAmazing) {
  amazing = isAmazing;
  amazingIcon->SetSprite(isAmazing ? AMAZING_SPRITE : FINISHED_SPRITE);
}

// Down to 0.7 of its size and back, for as long as the mark shows.
void GuestAmazingTips::Pulse(bool shrink) {
  aniTweener.Kill();
  Node* bg = bgTran.Get();
  if (bg == nullptr) {
    return;
  }
  // One leg takes 0.7 s, so a full beat down and back lasts 1.4 s.
  aniTweener = Tweens::Scale(*bg, shrink ? PULSE_SCALE : 1.0f, ANI_TIME);
  aniTweener.OnComplete([this, shrink] { Pulse(!shrink); });
}

void GuestAmazingTips::Remove() {
  // Skips the free when the node is already inactive, so a repeated Remove does nothing.
  if (ObjectMgr::INSTANCE != nullptr && GetNode().ActiveSelf()) {
    ObjectMgr::INSTANCE->Free(*this);
  }
}

}  // namespace lk
