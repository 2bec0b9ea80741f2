/*
 * Keeps the copies of one template in two lists of handles, free and used, so that a copy can be
 * handed out again instead of built anew. Get takes from the free list or falls back to Make, and
 * Free moves the copy back. Nodes destroyed elsewhere are swept from both lists at the start of
 * Get.
 */
#include "presentation/media/object_pool.h"

#include <algorithm>
#include <exception>

#include "engine/core/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "foundation/util/log.h"

namespace lk {

ObjectPool::ObjectPool(std::string templatePath, Node& freeParent, int initCount)
    : templatePath(std::move(templatePath)), freeParent(&freeParent) {
  for (int i = 0; i < initCount; ++i) {
    Node* obj = Make(freeParent);
    // One failed build ends the prefill, as every further try would use the same template and
    // parent.
    if (obj == nullptr) {
      break;
    }
    obj->SetActive(false);
    freeList.emplace_back(obj);
  }
}

ObjectPool::~ObjectPool() = default;

Node* ObjectPool::Make(Node& parent) {
  try {
    return &Engine::Get().Templates().Instantiate(templatePath, parent);
  } catch (const std::exception& error) {
    Log::Error("pool template {0} failed to build: {1}", templatePath, error.what());
    return nullptr;
  }
}

void ObjectPool::DropDead() {
  // The empty handle is tested first because the second test reads through it. A node merely
  // queued for destruction counts as dead too, so it is not handed out again.
  auto dead = [](const Handle<Node>& h) { return !h || h->DestroyQueued(); };
  std::erase_if(freeList, dead);
  std::erase_if(usedList, dead);
}

Node* ObjectPool::Get(Node& parent) {
  DropDead();
  Node* obj = nullptr;
  if (!freeList.empty()) {
    // DropDead has just run, so the handle at the back still leads to a live node.
    obj = freeList.back().Get();
    freeList.pop_back();
    obj->SetParent(&parent, false);
    obj->SetActive(true);
  } else {
    obj = Make(parent);
    if (obj == nullptr) {
      return nullptr;
    }
  }
  usedList.emplace_back(obj);
  return obj;
}

bool ObjectPool::Free(Node& obj) {
  // A second Free of the same object finds no entry here, so a copy cannot enter the free list
  // twice.
  auto it = std::find_if(usedList.begin(), usedList.end(), [&](const Handle<Node>& h) { return h.Get() == &obj; });
  if (it == usedList.end()) {
    Log::Warning("obj[{0}] not in list!", obj.Name());
    return false;
  }
  usedList.erase(it);
  obj.SetActive(false);
  if (freeParent) {
    obj.SetParent(freeParent.Get(), false);
  }
  freeList.emplace_back(&obj);
  return true;
}

std::size_t ObjectPool::FreeCount() const {
  return static_cast<std::size_t>(
      std::count_if(freeList.begin(), freeList.end(), [](const auto& h) { return bool(h); }));
}

std::size_t ObjectPool::UsedCount() const {
  return static_cast<std::size_t>(
      std::count_if(usedList.begin(), usedList.end(), [](const auto& h) { return bool(h); }));
}

}  // namespace lk
