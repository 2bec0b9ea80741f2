#pragma once

#include <string>
#include <vector>

#include "engine/scene/handle.h"

namespace lk {

class Node;

// Reusable scene objects built from one template. Free objects wait inactive under their own parent; Get hands one
// out (building a new one when none is left) and Free takes it back. An object destroyed while it waited is skipped.
class ObjectPool {
 public:
  // Builds `initNum` objects from the template at `templatePath` ("Prefab/Effect/StarFx") under `freeObjParent`.
  ObjectPool(std::string templatePath, Node& freeObjParent, int initNum);

  // An active object under `parent`, keeping its local placement.
  Node& Get(Node& parent);
  // Takes back an object this pool handed out; any other is logged and left alone.
  void Free(Node& obj);

  std::size_t FreeCount() const { return freeObjList.size(); }
  std::size_t UsedCount() const { return usedObjList.size(); }

 private:
  Node& Build(Node& parent);

  std::vector<Handle<Node>> freeObjList;
  std::vector<Handle<Node>> usedObjList;
  std::string originObj;
  Handle<Node> freeObjParent;
};

}  // namespace lk
