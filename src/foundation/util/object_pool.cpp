/*
 * Moves handles between a list of waiting objects and a list of those handed out. Get reuses the
 * object freed last and falls back on Build, which also fills the pool at construction. Free
 * accepts an object only while it is on the used list, so freeing it twice logs a warning and
 * changes nothing.
 */
#include "foundation/util/object_pool.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "foundation/util/log.h"

namespace lk {

ObjectPool::ObjectPool(std::string templatePath, Node& freeObjParent, int initNum)
    : originObj(std::move(templatePath)), freeObjParent(&freeObjParent) {
  for (int i = 0; i < initNum; ++i) {
    Node& obj = Build(freeObjParent);
    obj.SetActive(false);
    freeObjList.emplace_back(&obj);
  }
}

Node& ObjectPool::Build(Node& parent) { return Engine::Get().Templates().Instantiate(originObj, parent); }

Node& ObjectPool::Get(Node& parent) {
  Node* found = nullptr;
  while (!freeObjList.empty() && found == nullptr) {
    // The handle leaves the list before it is checked, so a destroyed object is dropped for good
    // and the loop ends.
    const Handle<Node> last = freeObjList.back();
    freeObjList.pop_back();
    if (!last || last->DestroyQueued()) {
      Log::Warning("obj:{0} has benn destroy!", originObj);
      continue;
    }
    found = last.Get();
    found->SetParent(&parent, false);
  }
  if (found == nullptr) {
    found = &Build(parent);
  }
  found->SetActive(true);
  usedObjList.emplace_back(found);
  return *found;
}

void ObjectPool::Free(Node& obj) {
  const auto it = std::find(usedObjList.begin(), usedObjList.end(), &obj);
  if (it == usedObjList.end()) {
    Log::Warning("obj[{0}] not in list!", obj.Name());
    return;
  }
  usedObjList.erase(it);
  obj.SetActive(false);
  if (!freeObjParent) {
    obj.Destroy();  // the waiting place is gone with its scene
    return;
  }
  // False keeps the local placement, as in Get.
  obj.SetParent(freeObjParent.Get(), false);
  freeObjList.emplace_back(&obj);
}

}  // namespace lk
