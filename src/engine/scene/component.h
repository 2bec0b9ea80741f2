#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/object.h"

namespace lk {

class Binder;
class Node;
class World;

// Declares a component's type name, which templates, the hit-test listing and playtest use to find it.
#define LK_COMPONENT(Type)                             \
 public:                                               \
  static constexpr std::string_view kTypeName = #Type; \
  std::string_view TypeName() const override { return kTypeName; }

// A piece of behaviour on a node. The node owns it; everyone else holds a Handle. Its steps run in this order:
// Bind (fields and named children, from the template), Awake (inside the call that creates it, or at the node's
// first activation), OnEnable, Start (before its first update, once it is active), the updates it asked for,
// OnDisable, OnDestroy. A component asks for updates with WantUpdates in its constructor, so that one without
// them costs nothing per frame.
class Component : public Object {
 public:
  enum UpdateKind : std::uint8_t { UPDATE = 1, FIXED_UPDATE = 2, LATE_UPDATE = 4 };

  Component() = default;
  ~Component() override = default;

  virtual std::string_view TypeName() const = 0;

  Node& GetNode() const { return *node; }
  World& GetWorld() const;
  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  bool ActiveAndEnabled() const;
  bool Started() const { return started; }
  // Queues this component (only) for removal at the end of the frame.
  void Destroy();
  bool DestroyQueued() const { return destroyQueued; }

  // Reads the fields a template sets on this component's node and finds the named children it uses.
  virtual void Bind(Binder&) {}
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float) {}
  virtual void FixedUpdate(float) {}
  virtual void LateUpdate(float) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Told when the node's rectangle, its parent or its list of children changed.
  virtual void OnRectChanged() {}
  virtual void OnChildrenChanged() {}
  virtual void OnParentChanged() {}

 protected:
  void WantUpdates(std::uint8_t kinds) { updateKinds = kinds; }

 private:
  friend class Node;
  friend class World;

  Node* node = nullptr;
  std::uint8_t updateKinds = 0;
  bool enabled = true;
  bool awoken = false;
  bool started = false;
  bool running = false;  // OnEnable ran and OnDisable has not yet
  bool destroyQueued = false;
  bool pendingStart = false;
  bool isGraphic = false;
  bool isMask = false;
  bool moved = true;  // see Moved()
  int updateSlots[3] = {-1, -1, -1};

 protected:
  // Set by the drawing base classes, so the draw pass needs no type test.
  void MarkGraphic() { isGraphic = true; }
  void MarkMask() { isMask = true; }
  // True from the moment the node's place, size or shape in the world may have changed (it or a parent moved,
  // turned, scaled, was resized or re-anchored, or it changed parents) until ClearMoved. Clear it only with the
  // node's world matrix up to date, so that the next change marks it again.
  bool Moved() const { return moved; }
  void ClearMoved() { moved = false; }

 public:
  bool IsGraphic() const { return isGraphic; }
  bool IsMask() const { return isMask; }
};

}  // namespace lk
