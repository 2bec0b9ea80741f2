/*
 * Turns nodes into things a tutorial can point at: a centre, a usable button, a shown child, a
 * hole that keeps its button in view. The lookups answer null for a missing or hidden node, so
 * callers can chain them and check once at the end.
 */
#include "screens/tutorial/tutorial_nodes.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "engine/widgets/button.h"
#include "presentation/ui/window_mgr.h"

namespace lk {

glm::vec3 TutorialNodes::CentreOf(const Node& node) {
  const Rect rect = node.WorldRect();
  if (rect.Empty()) {
    return node.WorldPosition();
  }
  return {rect.Center(), node.WorldPosition().z};
}

Button* TutorialNodes::ButtonOf(Node* node) {
  if (node == nullptr || !node->ActiveInHierarchy()) {
    return nullptr;
  }
  return node->GetComponent<Button>();
}

glm::vec2 TutorialNodes::HoleHolding(glm::vec2 centre, glm::vec2 size, glm::vec2 point, float margin) {
  for (int axis = 0; axis < 2; ++axis) {
    const float reach = std::max(0.0f, size[axis] * 0.5f - margin);
    // Size 200 and margin 60 give a reach of 40: with the point at 100, a centre of 0 is moved to
    // 60. A hole too small for the margin has reach 0 and centres on the point.
    centre[axis] = std::clamp(centre[axis], point[axis] - reach, point[axis] + reach);
  }
  return centre;
}

Node* TutorialNodes::FirstActiveChildWith(Node* parent, std::string_view typeName) {
  if (parent == nullptr) {
    return nullptr;
  }
  for (const auto& child : parent->Children()) {
    if (child->ActiveInHierarchy() && child->HasComponentNamed(typeName)) {
      return child.get();
    }
  }
  return nullptr;
}

Node* TutorialNodes::FindShownWith(Node* root, std::string_view typeName) {
  // A hidden node ends the search of its whole branch.
  if (root == nullptr || !root->ActiveInHierarchy()) {
    return nullptr;
  }
  if (root->HasComponentNamed(typeName)) {
    return root;
  }
  for (const auto& child : root->Children()) {
    if (Node* found = FindShownWith(child.get(), typeName)) {
      return found;
    }
  }
  return nullptr;
}

bool TutorialNodes::AnyWindowShown() {
  const WindowMgr* windows = WindowMgr::INSTANCE;
  if (windows == nullptr) {
    return false;
  }
  for (const Node* layer : {windows->layer1.Get(), windows->layer2.Get()}) {
    if (layer == nullptr) continue;
    for (const auto& child : layer->Children()) {
      // A window already queued for destruction no longer counts.
      if (child->ActiveSelf() && !child->DestroyQueued()) return true;
    }
  }
  return windows->CareWindowCount() > 0;
}

}  // namespace lk
