#pragma once

#include <exception>
#include <string>

#include "engine/core/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "foundation/util/log.h"
#include "foundation/util/sorting_layer_enum.h"

namespace lk {

// Finding the scene's one component of a kind, whether the pointer is over the interface, and putting a canvas on
// its drawing layer.
class SceneObjectUtil {
 public:
  // Draws `node` and everything below it on `layer` (the window letterboxes and scales the canvas for every
  // screen, so nothing else changes on a pad).
  static void ResetCamera(Node& node, SortingLayerEnum layer);

  // True when an interface element that takes touches lies under the pointer, covered or not.
  static bool IsPointerOverUIObject();

  // The existing component of type T in the current scene or among what survives scene loads; otherwise a new
  // node named after the type, kept across scene loads, with a new T.
  template <class T>
  static T* GetInstanceOrCreate() {
    World& world = Engine::Get().GetWorld();
    const std::string name(T::kTypeName);
    for (Node* root : {&world.PersistentRoot(), &world.SceneRoot()}) {
      if (T* found = root->GetComponentInChildren<T>(true)) {
        Log::Info("find exist {0}!", name);
        return found;
      }
    }
    try {
      Node& node = world.PersistentRoot().AddChild(name);
      T& created = node.AddComponent<T>();
      Log::Info("create {0} success", name);
      return &created;
    } catch (const std::exception& error) {
      Log::Error("create {0} fail: {1}", name, error.what());
      return nullptr;
    }
  }
};

}  // namespace lk
