/*
 * Keeps one program-wide map from type name to template path and, in each manager, a map from type
 * name to pool. CreatPool turns a registered path into a pool on demand and Get relies on it,
 * while Free only looks for a pool that already exists.
 */
#include "presentation/media/object_mgr.h"

#include <exception>
#include <stdexcept>

#include "engine/scene/component_registry.h"
#include "foundation/util/log.h"
#include "foundation/util/object_pool.h"

namespace lk {

LK_REGISTER_COMPONENT(ObjectMgr);

namespace {

std::map<std::string, std::string, std::less<>>& Paths() {
  // Built on the first call, so registrations made by static initialisers in other source files
  // find the map ready whatever order those files start in.
  static std::map<std::string, std::string, std::less<>> paths;
  return paths;
}

}  // namespace

bool ObjectMgr::Register(std::string_view typeName, std::string path) {
  auto& paths = Paths();
  const std::string key(typeName);
  // Repeating a name with the same path is accepted; a different path throws, which ends the
  // program when it happens during static initialisation.
  if (auto it = paths.find(key); it != paths.end() && it->second != path) {
    throw std::logic_error("pooled type " + key + " registered twice with different paths");
  }
  paths[key] = std::move(path);
  return true;
}

const std::string* ObjectMgr::PathOf(std::string_view typeName) {
  const auto& paths = Paths();
  auto it = paths.find(typeName);
  return it == paths.end() ? nullptr : &it->second;
}

std::vector<ObjectMgr::Registration> ObjectMgr::Registered() {
  std::vector<Registration> all;
  for (const auto& [name, path] : Paths()) {
    all.push_back({name, path});
  }
  return all;
}

ObjectMgr::ObjectMgr() = default;
ObjectMgr::~ObjectMgr() = default;

ObjectPool* ObjectMgr::FindPool(std::string_view typeName) const {
  auto it = objectPoolDict.find(typeName);
  return it == objectPoolDict.end() ? nullptr : it->second.get();
}

ObjectPool* ObjectMgr::CreatPool(std::string_view typeName, int initCnt, Node* parent) {
  if (ObjectPool* pool = FindPool(typeName)) {
    return pool;
  }
  const std::string* path = PathOf(typeName);
  if (path == nullptr) {
    Log::Error("can find path for type:{0}", typeName);
    return nullptr;
  }
  auto pool = std::make_unique<ObjectPool>(*path, parent != nullptr ? *parent : GetNode(), initCnt);
  ObjectPool* raw = pool.get();
  objectPoolDict.emplace(std::string(typeName), std::move(pool));
  return raw;
}

Node* ObjectMgr::Get(std::string_view typeName, Node* parent) {
  // The caller's parent is not passed on: it receives only this object, while the pool itself is
  // made under the manager's node.
  ObjectPool* pool = CreatPool(typeName, 0, nullptr);
  if (pool == nullptr) {
    return nullptr;
  }
  try {
    return &pool->Get(parent != nullptr ? *parent : GetNode());
  } catch (const std::exception& error) {
    Log::Error("pool {0} failed to build an object: {1}", typeName, error.what());
    return nullptr;
  }
}

void ObjectMgr::Free(std::string_view typeName, Node& obj) {
  ObjectPool* pool = FindPool(typeName);
  if (pool == nullptr) {
    Log::Warning("obj not in object pool!");
    return;
  }
  pool->Free(obj);
}

}  // namespace lk
