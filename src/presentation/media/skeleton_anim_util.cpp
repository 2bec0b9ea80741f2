/*
 * Wraps common operations on an Armature in static helpers that hold no state of their own. Clip
 * lookup by partial name serves GetAniLength, while PlayBoneAni takes the clip name as given.
 * PlayAnim adds a one-time completion handler and then plays through PlayBoneAni. ChangeSkin
 * replaces the whole node, so callers must go on with the pointer it returns.
 */
#include "presentation/media/skeleton_anim_util.h"

#include <memory>

#include "engine/anim/armature.h"
#include "engine/scene/node.h"

namespace lk {

std::string SkeletonAnimUtil::GetAniByKey(const Armature* boneCom, const std::string& key) {
  if (boneCom == nullptr) {
    return {};
  }
  std::string found;
  for (const std::string& name : boneCom->ClipNames()) {
    // An exact name ends the search at once, while a partial match is only remembered and may be
    // replaced by a later one. With the clips walk_a, walk_b and walk, the key "walk" gives walk;
    // without the third it gives walk_b.
    if (name == key) {
      return name;
    }
    if (name.find(key) != std::string::npos) {
      found = name;
    }
  }
  return found;
}

Armature* SkeletonAnimUtil::ChangeSkin(Armature* oldBone, const std::string& armatureName, Node* parent, bool isUi) {
  (void)isUi;  // interface and room armatures draw alike here; the layer comes from the old one
  if (oldBone == nullptr || oldBone->ArmatureName() == armatureName) {
    return oldBone;
  }
  Node& oldNode = oldBone->GetNode();
  Node* at = parent != nullptr ? parent : oldNode.Parent();
  if (at == nullptr) {
    return oldBone;
  }
  Node& node = at->AddChild(armatureName);
  auto& fresh = node.AddComponent<Armature>();
  // The old node is still untouched here, so a failed build only has to remove the new one.
  if (!fresh.SetArmature(armatureName)) {
    node.Destroy();
    return oldBone;
  }
  // Scale and sorting are read from the old node, so this must come before its Destroy. The
  // position is not carried over: the new node sits at its parent's origin.
  node.SetLocalScale(oldNode.LocalScale());
  node.SetLocalPosition(glm::vec2(0.0f));
  if (oldNode.HasSortingOverride()) {
    node.SetSorting(oldNode.SortingLayer(), oldNode.SortingOrder());
  }
  oldNode.Destroy();
  return &fresh;
}

void SkeletonAnimUtil::SetLayerName(Armature* boneCom, const std::string& name) {
  if (boneCom != nullptr) {
    boneCom->GetNode().SetSortingLayer(name);
  }
}

void SkeletonAnimUtil::SetLayerOrder(Armature* boneCom, int idx) {
  if (boneCom != nullptr) {
    boneCom->GetNode().SetSortingOrder(idx);
  }
}

void SkeletonAnimUtil::PlayBoneAni(Armature* boneCom, const std::string& aniName, int playTime, bool rePlay,
                                   bool fadein) {
  if (boneCom == nullptr || !boneCom->ActiveAndEnabled() || !boneCom->HasClip(aniName)) {
    return;
  }
  if (!rePlay && boneCom->CurrentClip() == aniName && boneCom->Playing()) {
    return;
  }
  // Must be read before Play changes the current clip. Without an earlier clip there is nothing to
  // fade from, so the fade time is 0.
  const bool playedBefore = !boneCom->CurrentClip().empty();
  boneCom->Play(aniName, playTime, fadein && playedBefore ? Armature::kDefaultFade : 0.0f);
}

void SkeletonAnimUtil::PlayAnim(Armature* armatureComponent, const std::string& animName, int playTimes,
                                std::function<void()> complete) {
  if (armatureComponent == nullptr) {
    return;
  }
  if (complete) {
    // Its own token as the owner, so that it can take itself away after the one call.
    auto token = std::make_shared<char>(0);
    // The handler is added before playback starts. It holds the token itself, so the address that
    // serves as its owner key stays unique for as long as it is registered.
    Event<const std::string&>& event = armatureComponent->onComplete;
    event.Add(token.get(), [&event, token, complete = std::move(complete)](const std::string&) {
      event.RemoveOwner(token.get());
      complete();
    });
  }
  PlayBoneAni(armatureComponent, animName, playTimes, true, true);
}

void SkeletonAnimUtil::ChangeSpeed(Armature* boneCom, float speed) {
  if (boneCom != nullptr) {
    boneCom->SetSpeed(speed);
  }
}

void SkeletonAnimUtil::BoneAniState(Armature* boneCom, bool state) {
  if (boneCom == nullptr) {
    return;
  }
  if (state) {
    boneCom->Resume();
  } else {
    boneCom->Stop();
  }
}

float SkeletonAnimUtil::GetAniLength(const Armature* boneCom, const std::string& aniName) {
  if (boneCom == nullptr) {
    return 0.0f;
  }
  // An empty name takes the armature's default clip, whatever clip is current; any other name may
  // be just a part of the clip's name.
  const std::string clip = aniName.empty() ? boneCom->DefaultClip() : GetAniByKey(boneCom, aniName);
  return clip.empty() ? 0.0f : boneCom->ClipLength(clip);
}

}  // namespace lk
