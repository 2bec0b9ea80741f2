#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace lk {

class ObjectPool;

// One object pool per component type, for the scene objects that come and go often (tiles, build buttons,
// guests and their bubbles, effects, shop rows). Each pooled type registers the template it is made from with
// LK_REGISTER_POOLED in its own file; a pool is made on first use, or ahead of use with CreatPool.
class ObjectMgr : public Component, public SingleInstance<ObjectMgr> {
  LK_COMPONENT(ObjectMgr)
 public:
  struct Registration {
    std::string typeName;
    std::string path;
  };
  static bool Register(std::string_view typeName, std::string path);
  static const std::string* PathOf(std::string_view typeName);
  static std::vector<Registration> Registered();

  ObjectMgr();
  ~ObjectMgr() override;

  // The pool of a type, made on first use with `initCnt` inactive copies under `parent` (this manager's node when
  // null); an existing pool is returned unchanged. Null, with an error, for a type without a registered template.
  ObjectPool* CreatPool(std::string_view typeName, int initCnt = 0, Node* parent = nullptr);
  // An active object of the type, the last child of `parent` (this manager's node when null).
  Node* Get(std::string_view typeName, Node* parent = nullptr);
  template <class T>
  T* Get(Node* parent = nullptr) {
    Node* obj = Get(T::kTypeName, parent);
    return obj == nullptr ? nullptr : obj->GetComponent<T>();
  }
  // Gives an object back to its type's pool.
  void Free(std::string_view typeName, Node& obj);
  template <class T>
  void Free(T& component) {
    Free(T::kTypeName, component.GetNode());
  }
  ObjectPool* FindPool(std::string_view typeName) const;

 private:
  std::map<std::string, std::unique_ptr<ObjectPool>, std::less<>> objectPoolDict;
};

}  // namespace lk

#define LK_POOLED_CONCAT2(a, b) a##b
#define LK_POOLED_CONCAT(a, b) LK_POOLED_CONCAT2(a, b)
// Registers a pooled component type with the template its copies are made from.
#define LK_REGISTER_POOLED(Type, path) \
  static const bool LK_POOLED_CONCAT(lkRegisteredPooled, __LINE__) = ::lk::ObjectMgr::Register(Type::kTypeName, path)
