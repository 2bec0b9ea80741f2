/*
 * Keeps the cook's animation running and dresses the area for the current store scene. Start plays
 * the first clip, and each finished clip calls PlayNext, which makes an endless cycle of three.
 * Person events stop and resume the cook, while scene events replace the background and the fan.
 * The cook is optional, so the animation methods do nothing without one.
 */
#include "screens/dining/characters/boss_area.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/armature.h"
#include "engine/core/engine.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "presentation/events/store_scene_event_holder.h"
#include "rules/events/person_event.h"
#include "rules/services/store_scene_svr.h"

namespace lk {

LK_REGISTER_COMPONENT(BossArea);

void BossArea::Bind(Binder& bind) {
  bossAreaBg = bind.GetNode().GetComponent<Image>();
  bind.Optional("cook", bossAniCtrl);
  bind("fanHolder", fanHolder);
}

void BossArea::Start() {
  if (Armature* cook = bossAniCtrl.Get()) {
    cook->onComplete.Add(this, [this](const std::string&) { PlayNext(); });
    BossAniState(true);
  }
  // Called once directly, because the event subscribed to below only brings later changes.
  SceneRefresh();
  StoreSceneEventHolder::ON_STORE_SCENE_CHANGE_EVENT.Add(this, &BossArea::SceneRefresh);
  PersonEvent::ON_PERSON_STATE_CHANGE.Add(this, &BossArea::BossFlowState);
}

void BossArea::OnDestroy() {
  if (Armature* cook = bossAniCtrl.Get()) {
    cook->Stop();
    cook->onComplete.RemoveOwner(this);
  }
  // Both events outlast this component, so its subscriptions are removed here.
  StoreSceneEventHolder::ON_STORE_SCENE_CHANGE_EVENT.RemoveOwner(this);
  PersonEvent::ON_PERSON_STATE_CHANGE.RemoveOwner(this);
}

void BossArea::SetBossSpeed(float speed) {
  if (Armature* cook = bossAniCtrl.Get()) {
    cook->SetSpeed(speed);
  }
}

void BossArea::PlayNext() {
  Armature* cook = bossAniCtrl.Get();
  if (cook == nullptr) {
    return;
  }
  // Each clip plays once, since its completion is what starts the next. The remainder walks 0, 1,
  // 2, 0, and the index is not reset, so a restart goes on with the following clip.
  cook->Play(bossAnims[static_cast<std::size_t>(bossAniIndex % 3)], 1, Armature::kDefaultFade);
  ++bossAniIndex;
}

void BossArea::BossAniState(bool state) {
  Armature* cook = bossAniCtrl.Get();
  if (cook == nullptr) {
    return;
  }
  cook->Stop();
  if (!state) {
    cook->onComplete.RemoveOwner(this);
    return;
  }
  PlayNext();
}

void BossArea::BossFlowState(bool state) {
  // A repeated state is ignored, so the cook is resumed or stopped only on a real change.
  if (state == bossFlowState) {
    return;
  }
  bossFlowState = state;
  if (Armature* cook = bossAniCtrl.Get()) {
    if (state) {
      cook->Resume();
    } else {
      cook->Stop();
    }
  }
}

void BossArea::SceneRefresh() {
  Image* bg = bossAreaBg.Get();
  if (bg == nullptr || StoreSceneSvr::INSTANCE == nullptr) {
    return;
  }
  const int sceneId = StoreSceneSvr::INSTANCE->GetCurStoreSceneStay();
  bg->SetSprite(fmt::format("texture/home/store_scene/store_scene_item/scene_set_{0}", sceneId));
  // Scenes 1 to 6 map to entries 0 to 5; scene 0 uses the first and scene 9 the last. The
  // background path above uses the id unclamped.
  const int index = std::clamp(sceneId - 1, 0, 5);
  const int fan = fanSetting[static_cast<std::size_t>(index)];
  Node* holder = fanHolder.Get();
  TemplateLibrary& templates = Engine::INSTANCE->Templates();
  const std::string path = fmt::format("Prefab/Home/StoreScene/Fan{0}", fan);
  // Checked before the old fan is touched, so a missing prefab leaves the previous fan standing
  // under the new background.
  if (holder == nullptr || !templates.Exists(path)) {
    return;
  }
  // A fresh copy every time, so a fan never carries the state of the scene before.
  Node& copy = templates.Instantiate(path, *holder);
  // Empty on the first pass, when there is no earlier fan to remove.
  if (Node* old = curFan.Get()) {
    old->Destroy();
  }
  curFan = &copy;
  copy.SetActive(true);
}

}  // namespace lk
