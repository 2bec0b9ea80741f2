/*
 * Holds the two active parts of the exploration map. The waiter's public calls go through Play,
 * which shows, places and animates him with or without the box. The input part turns a press into
 * clicks on the area items under it, provided the window allows clicks.
 */
#include "screens/panels/explore/explore_map_parts.h"

#include "engine/anim/armature.h"
#include "engine/core/engine.h"
#include "engine/input/collider.h"
#include "engine/input/pointer_input.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/media/skeleton_anim_util.h"
#include "screens/panels/explore/explore_area_item.h"
#include "screens/panels/explore/explore_window.h"

namespace lk {

LK_REGISTER_COMPONENT(ExploreWaiterAnim);
LK_REGISTER_COMPONENT(ExploreInputProcess);

void ExploreWaiterAnim::Bind(Binder& bind) {
  bind("armature", armature);
  bind("rewardBox", rewardBox);
}

void ExploreWaiterAnim::PlayExploring(glm::vec2 position) { Play(position, false, EXPLORING_CLIP); }

void ExploreWaiterAnim::PlayExploreComplete(glm::vec2 position) { Play(position, true, COMPLETE_CLIP); }

void ExploreWaiterAnim::Hide() { GetNode().SetActive(false); }

void ExploreWaiterAnim::Play(glm::vec2 position, bool withBox, const char* clip) {
  GetNode().SetActive(true);
  GetNode().SetLocalPosition(position);
  // Set on each call, so a box shown for a finished expedition disappears when the next one
  // starts.
  rewardBox->SetActive(withBox);
  // For ever, faded in, and not restarted when the clip already plays.
  SkeletonAnimUtil::PlayBoneAni(armature.Get(), clip, 0, false, true);
}

void ExploreInputProcess::OnPointerDown(PointerEvent& event) { PressAt(event.position); }

void ExploreInputProcess::PressAt(glm::vec2 worldPoint) {
  if (parent == nullptr || !parent->CanClickErea()) {
    return;
  }
  // All hits are gathered as handles before the first click, because a click reaches the window
  // and may change the scene. An item destroyed by an earlier click is then skipped instead of
  // being called.
  std::vector<Handle<ExploreAreaItem>> hits;
  for (Collider* collider : Engine::Get().Input().HitColliders(worldPoint)) {
    if (auto* item = collider->GetNode().GetComponent<ExploreAreaItem>()) {
      hits.emplace_back(item);
    }
  }
  for (const auto& item : hits) {
    if (item) {
      item->OnClick();
    }
  }
}

}  // namespace lk
