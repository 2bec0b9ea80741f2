/*
 * Walks the components of two node trees through waking, starting, updating and destruction.
 * Activation wakes a component once, then enters it in the update lists and the queue of starts;
 * deactivation undoes those entries by writing null in their place, so loops that run over the
 * lists by index keep their positions. The flags for awoken, running and started change before the
 * callback they guard, so a call coming back in from that callback does not repeat it. Destruction
 * and scene loads are only queued, and take effect when FlushDestroyed and ApplySceneLoad are
 * called.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <string>

#include "engine/core/fault.h"
#include "engine/scene/canvas.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace lk {
namespace {

std::string Where(const char* step, const Component& component) {
  return std::string(step) + " of " + std::string(component.TypeName()) + " on " + component.GetNode().Path();
}

void CountNodes(const Node& node, std::size_t& count) {
  ++count;
  for (const auto& child : node.Children()) {
    CountNodes(*child, count);
  }
}

}  // namespace

World::World() : sceneRoot(std::make_unique<Node>("Scene")), persistentRoot(std::make_unique<Node>("Persistent")) {
  DrawOrderChanged();
  for (Node* root : {sceneRoot.get(), persistentRoot.get()}) {
    root->SetSize(kCanvasSize);
    root->SetWorldRecursive(this);
    root->UpdateActivity(true);
  }
}

World::~World() {
  pendingLoad = nullptr;
  // Everything is told it goes away, so that listeners on static events are removed before the objects are.
  for (Node* root : {sceneRoot.get(), persistentRoot.get()}) {
    // Set by hand because DestroyNow refuses nodes without a parent. Both trees get their
    // callbacks before either is freed, so an OnDestroy in the scene can still reach persistent
    // nodes.
    root->destroyQueued = true;
    root->UpdateActivity(false);
    RunDestroyCallbacks(*root);
  }
  sceneRoot.reset();
  persistentRoot.reset();
  DrawOrderChanged();
}

// -- Life cycle --

void World::ComponentActivated(Component& component) {
  if (component.destroyQueued) {
    return;
  }
  if (!component.awoken) {
    component.awoken = true;
    Fault::Guard([&] { return Where("Awake", component); }, [&] { component.Awake(); });
  }
  // Checked after Awake, which may itself have disabled the component or hidden its node.
  if (component.enabled && component.node->ActiveInHierarchy()) {
    StartRunning(component);
  }
}

void World::ComponentDeactivated(Component& component) { StopRunning(component); }

void World::StartRunning(Component& component) {
  if (component.running) {
    return;
  }
  component.running = true;
  // Bit 0 of updateKinds stands for Update, bit 1 for FixedUpdate and bit 2 for LateUpdate, so a
  // value of 5 enters lists 0 and 2. The slot remembers the position, which lets StopRunning clear
  // the entry without a search.
  for (int kind = 0; kind < 3; ++kind) {
    if ((component.updateKinds & (1 << kind)) != 0) {
      component.updateSlots[kind] = static_cast<int>(updateLists[kind].size());
      updateLists[kind].push_back(&component);
    }
  }
  // A component disabled before its Start ran is queued again here when it is next enabled; one
  // that has started is not.
  if (!component.started && !component.pendingStart) {
    component.pendingStart = true;
    pendingStarts.push_back(&component);
  }
  Fault::Guard([&] { return Where("OnEnable", component); }, [&] { component.OnEnable(); });
}

void World::StopRunning(Component& component) {
  if (!component.running) {
    return;
  }
  component.running = false;
  for (int kind = 0; kind < 3; ++kind) {
    const int slot = component.updateSlots[kind];
    if (slot >= 0) {
      // Erasing would shift the entries behind it, making their slots wrong and upsetting a
      // RunList in progress. The hole is closed at the end of the next RunList of this kind.
      updateLists[kind][static_cast<std::size_t>(slot)] = nullptr;
      listHoles[kind] = true;
      component.updateSlots[kind] = -1;
    }
  }
  if (component.pendingStart) {
    component.pendingStart = false;
    std::replace(pendingStarts.begin(), pendingStarts.end(), &component, static_cast<Component*>(nullptr));
  }
  Fault::Guard([&] { return Where("OnDisable", component); }, [&] { component.OnDisable(); });
}

// -- Frame steps --

void World::FixedUpdate(float step) { RunList(1, step); }

void World::Update(float deltaTime) { RunList(0, deltaTime); }

void World::LateUpdate(float deltaTime) { RunList(2, deltaTime); }

void World::RunList(int kind, float deltaTime) {
  // Callbacks may append to this vector and move its storage, so the loop below goes by index and
  // holds no iterators.
  auto& list = updateLists[kind];
  // Components that start running meanwhile wait for the next frame.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = list[i];
    // A component enabled after this frame's starts have run is already listed but not started; it
    // is passed over until its Start has been called.
    if (component == nullptr || component->destroyQueued || !component->started) {
      continue;
    }
    switch (kind) {
      case 0: Fault::Guard([&] { return Where("Update", *component); }, [&] { component->Update(deltaTime); }); break;
      case 1:
        Fault::Guard([&] { return Where("FixedUpdate", *component); }, [&] { component->FixedUpdate(deltaTime); });
        break;
      default:
        Fault::Guard([&] { return Where("LateUpdate", *component); }, [&] { component->LateUpdate(deltaTime); });
        break;
    }
  }
  if (!listHoles[kind]) {
    return;
  }
  // Closes the holes in order and renumbers the slots: [A, null, C] becomes [A, C], and C's slot
  // goes from 2 to 1. This pass reads the current size rather than `count`, so components added
  // during the updates are kept.
  listHoles[kind] = false;
  std::size_t out = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (Component* component = list[i]) {
      component->updateSlots[kind] = static_cast<int>(out);
      list[out++] = component;
    }
  }
  list.resize(out);
}

void World::RunPendingStarts() {
  // Starts may create more components; those start in this same pass.
  for (std::size_t i = 0; i < pendingStarts.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Component* component = pendingStarts[i];
    if (component == nullptr) {
      continue;
    }
    // The entry and its flag are cleared before Start, so a component that disables itself there
    // leaves nothing in the queue for StopRunning to remove.
    pendingStarts[i] = nullptr;
    component->pendingStart = false;
    if (component->started || component->destroyQueued || !component->running) {
      continue;
    }
    component->started = true;
    Fault::Guard([&] { return Where("Start", *component); }, [&] { component->Start(); });
  }
  pendingStarts.clear();
}

// -- Destruction --

void World::QueueDestroy(Node& node) {
  if (!node.destroyQueued) {
    destroyNodes.emplace_back(&node);
  }
}

void World::QueueDestroy(Component& component) { destroyComponents.emplace_back(&component); }

void World::FlushDestroyed() {
  // OnDestroy may destroy more; those go in this same pass.
  for (std::size_t i = 0; i < destroyComponents.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (Component* component = destroyComponents[i].Get()) {
      DestroyComponentNow(*component);
    }
  }
  destroyComponents.clear();
  for (std::size_t i = 0; i < destroyNodes.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (Node* node = destroyNodes[i].Get()) {
      DestroyNow(*node);
    }
  }
  destroyNodes.clear();
}

// OnDisable comes before OnDestroy, and a component that never woke gets no OnDestroy. Removal
// from the node is last, since the callbacks still use the component.
void World::DestroyComponentNow(Component& component) {
  StopRunning(component);
  if (component.awoken) {
    Fault::Guard([&] { return Where("OnDestroy", component); }, [&] { component.OnDestroy(); });
  }
  component.node->RemoveComponent(component);
}

void World::DestroyNow(Node& node) {
  if (node.parent == nullptr) {
    return;  // the roots stay
  }
  // The callbacks run while the node still hangs in the tree, so an OnDestroy can look up its
  // parent. Only then is the node detached, which hands its ownership to `gone`, and freed.
  node.destroyQueued = true;
  node.UpdateActivity(false);
  RunDestroyCallbacks(node);
  std::unique_ptr<Node> gone = node.DetachFromParent();
  gone.reset();
}

// A node's own components are told before those of its children. Raising destroyQueued before the
// call keeps OnDestroy from running twice if the walk meets the component again. Both loops reread
// the size, as a callback may add to the vectors.
void World::RunDestroyCallbacks(Node& node) {
  for (std::size_t i = 0; i < node.components.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Component& component = *node.components[i];
    if (component.awoken && !component.destroyQueued) {
      component.destroyQueued = true;
      Fault::Guard([&] { return Where("OnDestroy", component); }, [&] { component.OnDestroy(); });
    }
  }
  for (std::size_t i = 0; i < node.children.size(); ++i) {  // NOLINT(modernize-loop-convert)
    node.children[i]->destroyQueued = true;
    RunDestroyCallbacks(*node.children[i]);
  }
}

// -- Scene loading --

void World::LoadScene(std::function<void(Node& sceneRoot)> build) { pendingLoad = std::move(build); }

void World::ApplySceneLoad() {
  if (!pendingLoad) {
    return;
  }
  // Taken out before anything runs, so a LoadScene called from an OnDestroy or from `build` stays
  // pending for the next call. A moved-from std::function has no specified state, hence the
  // explicit null.
  auto build = std::move(pendingLoad);
  pendingLoad = nullptr;
  // Destroy from the back, so that each removal leaves the earlier children where they are.
  while (sceneRoot->ChildCount() > 0) {
    DestroyNow(*sceneRoot->children.back());
  }
  // Clears what the old scene's callbacks queued before the new scene is built. The persistent
  // tree stays in place throughout.
  FlushDestroyed();
  Fault::Guard("scene load", [&] { build(*sceneRoot); });
}

// Includes both roots and inactive nodes, so a world with nothing in it counts 2.
std::size_t World::NodeCount() const {
  std::size_t count = 0;
  CountNodes(*sceneRoot, count);
  CountNodes(*persistentRoot, count);
  return count;
}

}  // namespace lk
