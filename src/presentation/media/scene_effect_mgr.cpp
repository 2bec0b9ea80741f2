/*
 * Builds scene effects from three bound template paths and takes them down again. ShowEffectAt
 * makes a fresh copy on each call and returns its node, which EffectorRemove accepts together with
 * the effect's type. No list of running effects is kept here, so removal depends on the node and
 * type passed in.
 */
#include "presentation/media/scene_effect_mgr.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scheduler.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "foundation/util/log.h"

namespace lk {

LK_REGISTER_COMPONENT(SceneEffectMgr);

namespace {

// Walks the whole subtree, a node before its children, and appends to the list without clearing
// it.
void CollectEmitters(Node& node, std::vector<ParticleEmitter*>& out) {
  for (ParticleEmitter* emitter : node.GetComponents<ParticleEmitter>()) {
    out.push_back(emitter);
  }
  for (const auto& child : node.Children()) {
    CollectEmitters(*child, out);
  }
}

}  // namespace

SceneEffectMgr::SceneEffectMgr() = default;
SceneEffectMgr::~SceneEffectMgr() = default;

void SceneEffectMgr::Bind(Binder& bind) {
  bind.Field("store-scene-change", storeSceneChange);
  bind.Field("sub-scene-unlock", fxSubSceneUnlock);
  bind.Field("hot-sell-star", hotSellStar);
}

Node* SceneEffectMgr::ShowEffectAt(SceneEffectEnum type, glm::vec2 pos, Node* parent) {
  const std::string* path = nullptr;
  switch (type) {
    case SceneEffectEnum::STORE_SCENE_CHANGE: path = &storeSceneChange; break;
    case SceneEffectEnum::SUB_SCENE_UNLOCK: path = &fxSubSceneUnlock; break;
    case SceneEffectEnum::HOT_SELL_STAR: path = &hotSellStar; break;
  }
  // A value outside the enum leaves the pointer null, and an unset template leaves the path empty.
  // Both return without a log entry, unlike a failed build.
  if (path == nullptr || path->empty()) {
    return nullptr;
  }
  try {
    Node& effect = Engine::Get().Templates().Instantiate(*path, parent != nullptr ? *parent : GetNode());
    effect.SetLocalPosition(pos);
    effect.SetActive(true);
    return &effect;
  } catch (const std::exception& error) {
    Log::Error("scene effect {0} failed to build: {1}", *path, error.what());
    return nullptr;
  }
}

void SceneEffectMgr::EffectorRemove(Node* effector, bool /*destroyRightNow*/, SceneEffectEnum type) {
  if (effector == nullptr) {
    return;
  }
  std::vector<ParticleEmitter*> emitters;
  CollectEmitters(*effector, emitters);
  if (emitters.empty()) {
    effector->Destroy();
    return;
  }
  float delay = 0.0f;
  // The wait is the longest lifetime among the emitters: 0.5 and 1.2 give 1.2, so a short-lived
  // emitter does not cut off a longer one. Emission stops first, so that no new particles start
  // during the wait.
  for (ParticleEmitter* emitter : emitters) {
    emitter->StopEmitting();
    delay = std::max(delay, emitter->MaxLifetime());
  }
  if (type == SceneEffectEnum::HOT_SELL_STAR) {
    Node& node = *effector;
    Engine::Get().GetScheduler().Delay(node, delay, [&node] { node.Destroy(); });
  }
}

}  // namespace lk
