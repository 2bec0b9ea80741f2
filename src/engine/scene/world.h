#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/handle.h"

namespace lk {

class Component;
class Node;

// The scene graph and its life cycle: a root for the current scene, a root for what survives a scene load,
// the lists of components that asked for updates, the starts still to run and the destruction queued for the
// end of the frame. The engine calls its steps in frame order; every call into a component is a fault
// boundary.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Node& SceneRoot() const { return *sceneRoot; }
  Node& PersistentRoot() const { return *persistentRoot; }

  // The frame's steps, in the order the engine runs them.
  void FixedUpdate(float step);
  void RunPendingStarts();
  void Update(float deltaTime);
  void LateUpdate(float deltaTime);
  void FlushDestroyed();
  // Replaces the scene at the end of the frame: the old scene is destroyed, then `build` fills the new root.
  // All of the new scene wakes inside `build`, before any of it starts.
  void LoadScene(std::function<void(Node& sceneRoot)> build);
  void ApplySceneLoad();

  std::size_t NodeCount() const;

  // A stamp that moves on with every change that can alter what is drawn and in which order, in any world:
  // nodes added, removed, moved in the tree, shown, hidden, re-sorted or faded, and components added, removed,
  // enabled or disabled. The draw order is collected again only when its stamp is old. One stamp serves every
  // world and it never goes back, so that a world made where another was can never match an old order.
  static std::uint64_t DrawOrderStamp() { return drawOrderStamp; }
  static void DrawOrderChanged() { ++drawOrderStamp; }

 private:
  friend class Node;
  friend class Component;

  void ComponentActivated(Component& component);
  void ComponentDeactivated(Component& component);
  void StartRunning(Component& component);
  void StopRunning(Component& component);
  void QueueDestroy(Node& node);
  void QueueDestroy(Component& component);
  void DestroyNow(Node& node);
  void DestroyComponentNow(Component& component);
  void RunDestroyCallbacks(Node& node);
  void RunList(int kind, float deltaTime);

  std::unique_ptr<Node> sceneRoot;
  std::unique_ptr<Node> persistentRoot;
  std::vector<Component*> updateLists[3];
  bool listHoles[3] = {false, false, false};
  std::vector<Component*> pendingStarts;
  std::vector<Handle<Node>> destroyNodes;
  std::vector<Handle<Component>> destroyComponents;
  std::function<void(Node&)> pendingLoad;
  inline static std::uint64_t drawOrderStamp = 1;
};

}  // namespace lk
