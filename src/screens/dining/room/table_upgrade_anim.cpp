/*
 * Plays a named armature clip at the sorting depth of its position and runs a callback when it
 * completes. The completion listener belongs to a single play and is dropped on completion or
 * disable, so a pooled instance carries no callback into its next use.
 */
#include "screens/dining/room/table_upgrade_anim.h"

#include "engine/anim/armature.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "presentation/media/object_mgr.h"
#include "screens/dining/dining_space.h"

namespace lk {

LK_REGISTER_COMPONENT(TableUpgradeAnim);
LK_REGISTER_POOLED(TableUpgradeAnim, "Prefab/Home/StoreScene/TableUpgradeAnim");

void TableUpgradeAnim::Bind(Binder& bind) { bind("armatureComponent", armatureComponent); }

void TableUpgradeAnim::OnDisable() {
  if (Armature* armature = armatureComponent.Get()) {
    armature->onComplete.RemoveOwner(this);
  }
}

void TableUpgradeAnim::PlayAnim(const std::string& animName, int playTimes, const std::function<void()>& complete) {
  Armature* armature = armatureComponent.Get();
  // Without an armature or the named clip, `complete` runs at once, so the caller's sequence goes
  // on without the animation.
  if (armature == nullptr || !armature->HasClip(animName)) {
    if (complete) {
      complete();
    }
    return;
  }
  Node& node = armature->GetNode();
  node.SetSortingLayer(DiningSpace::LAYER);
  node.SetSortingOrder(DiningSpace::GetSortingOrder(node.WorldPosition()));
  // A new play replaces the listener of an unfinished one, whose `complete` then does not run.
  armature->onComplete.RemoveOwner(this);
  armature->onComplete.Add(this, [this, armature, complete](const std::string&) {
    armature->onComplete.RemoveOwner(this);
    if (complete) {
      complete();
    }
  });
  armature->Play(animName, playTimes, Armature::kDefaultFade);
}

}  // namespace lk
