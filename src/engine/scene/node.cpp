/*
 * Keeps the scene tree and what is derived from it: activity, world matrices, rectangles and
 * drawing order. AddChild hands down the world first and the activity second, because waking a
 * component needs the world pointer. World matrices are cached: a change marks the subtree dirty,
 * and WorldMatrix recomputes from the ancestors down when it is next read. Rectangle changes also
 * call the components and go on to stretched children, whose size depends on the parent.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/glm.hpp>
#include <glm/gtx/matrix_transform_2d.hpp>

#include "engine/render/sorting_layers.h"
#include "engine/scene/canvas.h"
#include "engine/scene/world.h"

namespace lk {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

Node& Node::Child(std::size_t index) const {
  if (index >= children.size()) {
    throw std::out_of_range("child " + std::to_string(index) + " of " + Path());
  }
  return *children[index];
}

Node& Node::AddChild(std::string childName) { return AddChild(std::make_unique<Node>(std::move(childName))); }

// The new child goes last. The parent's components hear of the change first, then the child's own,
// and only then does UpdateActivity wake or stop anything.
Node& Node::AddChild(std::unique_ptr<Node> child) {
  if (!child) {
    throw std::invalid_argument("null child");
  }
  Node& ref = *child;
  child->parent = this;
  children.push_back(std::move(child));
  ref.MarkTransformDirty();
  if (ref.world != world) {
    ref.SetWorldRecursive(world);
  }
  NotifyChildrenChanged();
  for (const auto& component : ref.components) {
    component->OnParentChanged();
  }
  ref.UpdateActivity(activeInHierarchy);
  return ref;
}

// Leaves world and activeInHierarchy as they were, so a node put straight back into an equally
// active place of the same world gets no stop and wake calls. The caller owns the result.
std::unique_ptr<Node> Node::DetachFromParent() {
  if (parent == nullptr) {
    throw std::logic_error("node " + name + " has no parent to leave");
  }
  auto& siblings = parent->children;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  Node* oldParent = parent;
  parent = nullptr;
  oldParent->NotifyChildrenChanged();
  return self;
}

void Node::SetParent(Node* newParent, bool keepWorldPosition) {
  if (newParent == nullptr) {
    if (world == nullptr) {
      throw std::logic_error("node " + name + " has no world to return to");
    }
    newParent = &world->SceneRoot();
  }
  if (newParent == parent) {
    return;
  }
  if (newParent == this || IsAncestorOf(*newParent)) {
    throw std::logic_error("node " + name + " cannot become its own descendant");
  }
  // Read before detaching, since these values are derived through the old parent chain. Rotation
  // is the plain sum of local degrees up to the root.
  const glm::vec3 worldPos = WorldPosition();
  const glm::vec2 worldScale = WorldScale();
  float worldRotation = rotation;
  for (const Node* at = parent; at != nullptr; at = at->parent) {
    worldRotation += at->rotation;
  }
  newParent->AddChild(DetachFromParent());
  if (keepWorldPosition) {
    float parentRotation = 0.0f;
    for (const Node* at = parent; at != nullptr; at = at->parent) {
      parentRotation += at->rotation;
    }
    const glm::vec2 parentScale = parent->WorldScale();
    // A node at 30 degrees in the world, moved under a parent at 90, gets a local rotation of -60.
    // Scale divides instead: 2 under a parent of 4 becomes 0.5.
    rotation = worldRotation - parentRotation;
    scale = glm::vec2(parentScale.x != 0.0f ? worldScale.x / parentScale.x : worldScale.x,
                      parentScale.y != 0.0f ? worldScale.y / parentScale.y : worldScale.y);
    SetWorldPosition(worldPos);
  }
}

std::size_t Node::SiblingIndex() const {
  if (parent == nullptr) {
    return 0;
  }
  const auto& siblings = parent->children;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) {
      return i;
    }
  }
  return 0;
}

void Node::SetSiblingIndex(std::size_t index) {
  if (parent == nullptr) {
    return;
  }
  auto& siblings = parent->children;
  const std::size_t from = SiblingIndex();
  // The index counts places after the node is taken out, and too large a value means last. Moving
  // A to 2 in A, B, C first leaves B, C and then gives B, C, A.
  index = std::min(index, siblings.size() - 1);
  if (from == index) {
    return;
  }
  std::unique_ptr<Node> self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
  parent->NotifyChildrenChanged();
}

// Takes the first child with the right name at each level and does not go back to try a later
// sibling of the same name. An empty path gives this node itself.
Node* Node::Find(std::string_view path) const {
  const Node* at = this;
  while (!path.empty() && at != nullptr) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (const auto& child : at->children) {
      if (child->name == part) {
        next = child.get();
        break;
      }
    }
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  // The tree is handed out whether the search starts from a const node or not, as its children already are.
  return const_cast<Node*>(at);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

Node* Node::FindDeep(std::string_view childName) const {
  for (const auto& child : children) {
    if (child->name == childName) {
      return child.get();
    }
    if (Node* found = child->FindDeep(childName)) {
      return found;
    }
  }
  return nullptr;
}

std::string Node::Path() const {
  if (parent == nullptr || parent->parent == nullptr) {
    return name;
  }
  return parent->Path() + "/" + name;
}

bool Node::IsAncestorOf(const Node& other) const {
  for (const Node* at = other.parent; at != nullptr; at = at->parent) {
    if (at == this) {
      return true;
    }
  }
  return false;
}

void Node::SetActive(bool value) {
  if (activeSelf == value) {
    return;
  }
  activeSelf = value;
  // A root has no parent to ask, so being in a world counts as having an active one.
  UpdateActivity(parent != nullptr ? parent->activeInHierarchy : world != nullptr);
}

// Brings this node and its descendants in line with the parent's activity. If the node's own state
// stays the same the walk ends here, because the children depend on that state alone.
void Node::UpdateActivity(bool parentActive) {
  const bool now = parentActive && activeSelf && world != nullptr && !destroyQueued;
  if (now == activeInHierarchy) {
    return;
  }
  // Set before the callbacks, so they read the new state and a nested SetActive compares against
  // it.
  activeInHierarchy = now;
  World::DrawOrderChanged();
  // Components may be added while waking; those wake in their own AddComponent call.
  const std::size_t count = components.size();
  for (std::size_t i = 0; i < count && i < components.size(); ++i) {
    Component& component = *components[i];
    if (now) {
      world->ComponentActivated(component);
    } else {
      world->ComponentDeactivated(component);
    }
    if (activeInHierarchy != now) {
      return;  // a callback switched this node again; that call finished the job
    }
  }
  // By index: a child that wakes may add children to this node.
  for (std::size_t i = 0; i < children.size(); ++i) {  // NOLINT(modernize-loop-convert)
    children[i]->UpdateActivity(activeInHierarchy);
  }
}

void Node::Destroy() {
  if (destroyQueued) {
    return;
  }
  if (world != nullptr) {
    world->QueueDestroy(*this);
  }
  destroyQueued = true;
  World::DrawOrderChanged();
}

void Node::KeepOnSceneLoad() {
  if (world == nullptr) {
    throw std::logic_error("node " + name + " is not in a world");
  }
  if (parent != &world->PersistentRoot()) {
    SetParent(&world->PersistentRoot(), true);
  }
}

void Node::SetWorldRecursive(World* newWorld) {
  world = newWorld;
  World::DrawOrderChanged();
  for (const auto& child : children) {
    child->SetWorldRecursive(newWorld);
  }
}

// -- Transform --

void Node::SetLocalPosition(glm::vec3 value) {
  if (value == position) {
    return;
  }
  position = value;
  MarkTransformDirty();
}

void Node::SetLocalRotation(float degrees) {
  if (degrees == rotation) {
    return;
  }
  rotation = degrees;
  MarkTransformDirty();
}

void Node::SetLocalScale(glm::vec2 value) {
  if (value == scale) {
    return;
  }
  scale = value;
  MarkTransformDirty();
}

void Node::MarkTransformDirty() const {
  // A dirty node's descendants are always dirty too: cleaning a node first cleans its ancestors.
  if (worldDirty) {
    return;
  }
  // Repeated moves walk the subtree once, until WorldMatrix is read again. The components' moved
  // flags are likewise set on the first change after such a read.
  worldDirty = true;
  for (const auto& component : components) {
    component->moved = true;
  }
  for (const auto& child : children) {
    child->MarkTransformDirty();
  }
}

glm::vec2 Node::ParentSize() const { return parent != nullptr ? parent->Size() : kCanvasSize; }

glm::vec2 Node::ParentPivot() const { return parent != nullptr ? parent->pivot : glm::vec2(0.5f); }

const glm::mat3& Node::WorldMatrix() const {
  if (!worldDirty) {
    return worldMatrix;
  }
  const glm::vec2 parentSize = ParentSize();
  // The origin is the parent's pivot. In a 200 x 100 parent with pivot 0.5 the lower-left corner
  // is (-100, -50), so anchors at (0, 1) give (-100, 50), and a position of (10, -10) lands at
  // (-90, 40). With stretched anchors the node's pivot picks the point between them.
  const glm::vec2 parentMin = -ParentPivot() * parentSize;
  const glm::vec2 anchorPoint = parentMin + parentSize * glm::mix(anchorMin, anchorMax, pivot);
  glm::mat3 local = glm::translate(glm::mat3(1.0f), anchorPoint + glm::vec2(position));
  local = glm::rotate(local, glm::radians(rotation));
  local = glm::scale(local, scale);
  if (parent != nullptr) {
    // This call also refreshes the parent's worldZ, which the next line reads, and cleans the
    // ancestors, which MarkTransformDirty relies on when it stops at a dirty node.
    worldMatrix = parent->WorldMatrix() * local;
    worldZ = parent->worldZ + position.z;
  } else {
    worldMatrix = local;
    worldZ = position.z;
  }
  worldDirty = false;
  return worldMatrix;
}

glm::vec3 Node::WorldPosition() const {
  const glm::mat3& m = WorldMatrix();
  return {m[2][0], m[2][1], worldZ};
}

void Node::SetWorldPosition(glm::vec3 value) {
  glm::vec2 inParent(value);
  float parentZ = 0.0f;
  if (parent != nullptr) {
    inParent = parent->WorldToLocal(inParent);
    parent->WorldMatrix();
    parentZ = parent->worldZ;
  }
  const glm::vec2 parentSize = ParentSize();
  const glm::vec2 parentMin = -ParentPivot() * parentSize;
  // The same anchor point that WorldMatrix adds is taken off here, so the two formulas must stay
  // alike.
  const glm::vec2 anchorPoint = parentMin + parentSize * glm::mix(anchorMin, anchorMax, pivot);
  SetLocalPosition(glm::vec3(inParent - anchorPoint, value.z - parentZ));
}

glm::vec2 Node::WorldToLocal(glm::vec2 world) const {
  const glm::vec3 local = glm::inverse(WorldMatrix()) * glm::vec3(world, 1.0f);
  return {local.x, local.y};
}

glm::vec2 Node::LocalToWorld(glm::vec2 local) const {
  const glm::vec3 w = WorldMatrix() * glm::vec3(local, 1.0f);
  return {w.x, w.y};
}

// Measures the matrix columns, so the sign is lost: a scale of -2 reads as 2.
glm::vec2 Node::WorldScale() const {
  const glm::mat3& m = WorldMatrix();
  return {glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1]))};
}

// -- Rectangle --

glm::vec2 Node::Size() const {
  if (anchorMin == anchorMax) {
    return size;
  }
  // In a parent 400 wide, anchors 0 to 1 and a size of -20 give 380. An axis whose anchors
  // coincide adds nothing from the parent and keeps its plain size.
  return ParentSize() * (anchorMax - anchorMin) + size;
}

void Node::SetSize(glm::vec2 value) {
  if (value == size) {
    return;
  }
  size = value;
  RectChanged();
}

void Node::SetPivot(glm::vec2 value) {
  if (value == pivot) {
    return;
  }
  pivot = value;
  RectChanged();
}

void Node::SetAnchors(glm::vec2 min, glm::vec2 max) {
  if (min == anchorMin && max == anchorMax) {
    return;
  }
  anchorMin = min;
  anchorMax = max;
  RectChanged();
}

// Marks the transform first so that callbacks which read the matrix get the new one. Children with
// equal anchors keep their size and at most move, which the dirty mark covers. Each stretched
// child visited here calls OnChildrenChanged on this node's components in turn.
void Node::RectChanged() {
  MarkTransformDirty();
  for (const auto& component : components) {
    component->OnRectChanged();
  }
  for (const auto& child : children) {
    if (child->anchorMin != child->anchorMax) {
      child->RectChanged();
    }
  }
  if (parent != nullptr) {
    parent->NotifyChildrenChanged();
  }
}

void Node::NotifyChildrenChanged() {
  World::DrawOrderChanged();
  for (const auto& component : components) {
    component->OnChildrenChanged();
  }
}

Rect Node::LocalRect() const {
  const glm::vec2 s = Size();
  return Rect{-pivot * s, s};
}

Rect Node::WorldRect() const {
  const Rect local = LocalRect();
  if (local.size.x < 0.0f || local.size.y < 0.0f) {
    return Rect{LocalToWorld(local.min), glm::vec2(0.0f)};  // a negative size covers nothing
  }
  // Rotation can make any corner the extreme one: a 100 x 100 square turned by 45 degrees gets a
  // box about 141 wide.
  const glm::vec2 corners[4] = {LocalToWorld(local.min), LocalToWorld({local.Max().x, local.min.y}),
                                LocalToWorld(local.Max()), LocalToWorld({local.min.x, local.Max().y})};
  glm::vec2 lo = corners[0];
  glm::vec2 hi = corners[0];
  for (const glm::vec2& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return Rect{lo, hi - lo};
}

// -- Drawing order --

int Node::SortingLayer() const {
  for (const Node* at = this; at != nullptr; at = at->parent) {
    if (at->sortingLayer >= 0) {
      return at->sortingLayer;
    }
  }
  return 0;
}

// Reads the order from the node that supplies the layer, so an order stored on a node without a
// layer has no effect.
int Node::SortingOrder() const {
  for (const Node* at = this; at != nullptr; at = at->parent) {
    if (at->sortingLayer >= 0) {
      return at->sortingOrder;
    }
  }
  return 0;
}

void Node::SetSorting(int layer, int order) {
  if (layer != sortingLayer || order != sortingOrder) {
    World::DrawOrderChanged();
  }
  sortingLayer = layer;
  sortingOrder = order;
}

void Node::SetSortingLayer(std::string_view layerName) {
  World::DrawOrderChanged();
  sortingLayer = SortingLayers::Find(layerName);
  if (sortingLayer < 0) {
    throw std::invalid_argument("unknown sorting layer " + std::string(layerName));
  }
}

void Node::SetSortingOrder(int order) {
  // An order counts only together with a layer, so the node first takes the inherited layer as its
  // own. From then on a change of the ancestor's layer no longer reaches it.
  if (sortingLayer < 0) {
    sortingLayer = SortingLayer();
    World::DrawOrderChanged();
  }
  if (order != sortingOrder) {
    sortingOrder = order;
    World::DrawOrderChanged();
  }
}

void Node::SetAlpha(float value) {
  if (value != alpha) {
    alpha = value;
    World::DrawOrderChanged();
  }
}

// -- Components --

Component& Node::Attach(std::unique_ptr<Component> component) {
  if (!component) {
    throw std::invalid_argument("null component");
  }
  Component& ref = *component;
  ref.node = this;
  components.push_back(std::move(component));
  World::DrawOrderChanged();
  // On an inactive node the waking is left to UpdateActivity. The component is already stored and
  // knows its node here, so its callbacks can use both.
  if (activeInHierarchy && world != nullptr) {
    world->ComponentActivated(ref);
  }
  return ref;
}

void Node::RemoveComponent(Component& component) {
  auto it = std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == &component; });
  if (it != components.end()) {
    components.erase(it);
    World::DrawOrderChanged();
  }
}

Component* Node::FindComponentByName(std::string_view typeName) const {
  for (const auto& component : components) {
    if (component->TypeName() == typeName) {
      return component.get();
    }
  }
  return nullptr;
}

}  // namespace lk
