#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/rect.h"

namespace lk {

class World;

// A thing in the scene: a name, a place in the tree, a rectangle and the components that give it behaviour.
// A parent owns its children and a node owns its components. Positions are canvas pixels with y up; the
// rectangle follows its anchors inside the parent's rectangle (both anchors at the centre by default, so the
// position is an offset from the parent's pivot). Destroy() takes effect at the end of the frame.
class Node final : public Object {
 public:
  explicit Node(std::string name = "Node");
  ~Node() override;

  // -- Identity and tree --
  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  Node* Parent() const { return parent; }
  std::size_t ChildCount() const { return children.size(); }
  Node& Child(std::size_t index) const;
  const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
  Node& AddChild(std::string childName);
  Node& AddChild(std::unique_ptr<Node> child);
  // Moves this node under another parent (null: the root of its world), keeping its world position.
  void SetParent(Node* newParent, bool keepWorldPosition = true);
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  // A direct or deeper child by a path of names separated by '/'; null when there is none.
  Node* Find(std::string_view path) const;
  // The first node of that name below this one, depth first in tree order.
  Node* FindDeep(std::string_view childName) const;
  std::string Path() const;
  bool IsAncestorOf(const Node& other) const;
  World* GetWorld() const { return world; }

  // -- Activity and destruction --
  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);
  void Destroy();
  bool DestroyQueued() const { return destroyQueued; }
  // Keeps the node (moved to the world's persistent root) when the next scene loads.
  void KeepOnSceneLoad();

  // -- Transform --
  glm::vec3 LocalPosition() const { return position; }
  void SetLocalPosition(glm::vec3 value);
  void SetLocalPosition(glm::vec2 value) { SetLocalPosition(glm::vec3(value, position.z)); }
  float LocalRotation() const { return rotation; }  // degrees, counter-clockwise
  void SetLocalRotation(float degrees);
  glm::vec2 LocalScale() const { return scale; }
  void SetLocalScale(glm::vec2 value);
  void SetLocalScale(float value) { SetLocalScale(glm::vec2(value)); }
  // The position in world (canvas) pixels; z is the sum of the local depths, used to order colliders.
  glm::vec3 WorldPosition() const;
  void SetWorldPosition(glm::vec3 value);
  void SetWorldPosition(glm::vec2 value) { SetWorldPosition(glm::vec3(value, WorldPosition().z)); }
  const glm::mat3& WorldMatrix() const;
  glm::vec2 WorldToLocal(glm::vec2 world) const;
  glm::vec2 LocalToWorld(glm::vec2 local) const;
  glm::vec2 WorldScale() const;

  // -- Rectangle --
  glm::vec2 Size() const;
  void SetSize(glm::vec2 value);
  glm::vec2 Pivot() const { return pivot; }
  void SetPivot(glm::vec2 value);
  glm::vec2 AnchorMin() const { return anchorMin; }
  glm::vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  // The rectangle in the node's own space: its pivot sits at the origin.
  Rect LocalRect() const;
  // The bounding box of the rectangle in world pixels.
  Rect WorldRect() const;

  // -- Drawing order and group alpha --
  // A node with a sorting layer of its own starts a group that its children join; -1 inherits.
  int SortingLayer() const;
  int SortingOrder() const;
  bool HasSortingOverride() const { return sortingLayer >= 0; }
  void SetSorting(int layer, int order);
  void SetSortingLayer(std::string_view layerName);
  void SetSortingOrder(int order);
  float Alpha() const { return alpha; }
  void SetAlpha(float value);

  // -- Components --
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) {
        return found;
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) {
        found.push_back(match);
      }
    }
    return found;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (T* own = GetComponent<T>()) {
      return own;
    }
    for (const auto& child : children) {
      if (includeInactive || child->activeSelf) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
          return found;
        }
      }
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* at = this; at != nullptr; at = at->parent) {
      if (T* found = at->GetComponent<T>()) {
        return found;
      }
    }
    return nullptr;
  }
  Component* FindComponentByName(std::string_view typeName) const;
  bool HasComponentNamed(std::string_view typeName) const { return FindComponentByName(typeName) != nullptr; }

 private:
  friend class World;
  friend class Component;

  Component& Attach(std::unique_ptr<Component> component);
  void RemoveComponent(Component& component);
  void SetWorldRecursive(World* newWorld);
  void UpdateActivity(bool parentActive);
  void MarkTransformDirty() const;
  void RectChanged();
  void NotifyChildrenChanged();
  glm::vec2 ParentSize() const;
  glm::vec2 ParentPivot() const;
  std::unique_ptr<Node> DetachFromParent();

  std::string name;
  Node* parent = nullptr;
  World* world = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;

  glm::vec3 position{0.0f};
  float rotation = 0.0f;
  glm::vec2 scale{1.0f};
  glm::vec2 size{0.0f};  // the size, or with stretched anchors what is added to the stretched size
  glm::vec2 pivot{0.5f};
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  mutable glm::mat3 worldMatrix{1.0f};
  mutable float worldZ = 0.0f;
  mutable bool worldDirty = true;

  int sortingLayer = -1;
  int sortingOrder = 0;
  float alpha = 1.0f;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool destroyQueued = false;
};

}  // namespace lk
