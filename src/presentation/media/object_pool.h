#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/handle.h"

namespace lk {

class Node;

// Copies of one template that come and go often. Get hands out an active copy under a parent, a free one when
// there is one; Free deactivates a copy it handed out and puts it back under the free parent. A reused copy
// does not wake or start again, so its component must draw everything from the data it is given.
class ObjectPool {
 public:
  ObjectPool(std::string templatePath, Node& freeParent, int initCount);
  ~ObjectPool();
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // Null when the template cannot be built.
  Node* Get(Node& parent);
  // False (and logged) when the object is not one this pool handed out.
  bool Free(Node& obj);

  std::size_t FreeCount() const;
  std::size_t UsedCount() const;
  const std::string& TemplatePath() const { return templatePath; }

 private:
  Node* Make(Node& parent);
  void DropDead();

  std::string templatePath;
  Handle<Node> freeParent;
  std::vector<Handle<Node>> freeList;
  std::vector<Handle<Node>> usedList;
};

}  // namespace lk
