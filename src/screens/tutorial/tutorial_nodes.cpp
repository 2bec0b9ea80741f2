#include "screens/tutorial/tutorial_nodes.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"

namespace lk {

Button* TutorialNodes::ButtonOf(Node* node) {
  if (node == nullptr || !node->ActiveInHierarchy()) {
    return nullptr;
  }
  return node->GetComponent<Button>();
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

}  // namespace lk
