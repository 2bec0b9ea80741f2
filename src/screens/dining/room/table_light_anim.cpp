/*
 * Plays a particle burst for a fixed time, then frees the component to its pool and reports back
 * through the callback given to PlayAnim.
 */
#include "screens/dining/room/table_light_anim.h"

#include "engine/anim/tweens.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/media/object_mgr.h"
#include "screens/dining/dining_space.h"

namespace lk {

LK_REGISTER_COMPONENT(TableLightAnim);
LK_REGISTER_POOLED(TableLightAnim, "Prefab/Home/StoreScene/TableLightAnim");

void TableLightAnim::Bind(Binder& bind) { bind("particle", particle); }

void TableLightAnim::PlayAnim(std::function<void()> complete) {
  Node& node = GetNode();
  if (ParticleEmitter* emitter = particle.Get()) {
    emitter->GetNode().SetSortingLayer(DiningSpace::LAYER);
    // One above the order computed for this spot, so the light draws over the upgrade clip, which
    // uses that order itself at the same position.
    emitter->GetNode().SetSortingOrder(DiningSpace::GetSortingOrder(node.WorldPosition()) + 1);
    emitter->Play();
  }
  // The light lives under its table, so a table destroyed meanwhile takes the delay with it.
  Tweens::DelayedCall(*this, LIGHT_SECONDS, [this, complete = std::move(complete)] {
    if (ParticleEmitter* emitter = particle.Get()) {
      emitter->StopEmitting();
    }
    // The active check keeps an already inactive instance from being freed again; `complete` runs
    // either way.
    if (ObjectMgr::INSTANCE != nullptr && GetNode().ActiveSelf()) {
      ObjectMgr::INSTANCE->Free(*this);
    }
    if (complete) {
      complete();
    }
  });
}

}  // namespace lk
