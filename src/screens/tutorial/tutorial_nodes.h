#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string_view>

namespace lk {

class Button;
class Node;

// Finding what a tutorial points at in windows that it knows only by their templates' names.
class TutorialNodes {
 public:
  // The middle of what a control shows, in world space: where a finger points and a hole is centred, whatever
  // the control's pivot. A node without a size gives its own position.
  static glm::vec3 CentreOf(const Node& node);
  // The button on a node, when the node is there and shown.
  static Button* ButtonOf(Node* node);
  // The centre of a hole of `size` as near `centre` as it can be while `point` (a pointed button) lies inside it
  // with `margin` to spare: a pointed control must never be masked, whatever the window's layout.
  static glm::vec2 HoleHolding(glm::vec2 centre, glm::vec2 size, glm::vec2 point, float margin = 60.0f);
  // The first shown child of `parent`, in order, that carries a component of that type name.
  static Node* FirstActiveChildWith(Node* parent, std::string_view typeName);
  // The first shown node at or below `root`, depth first, that carries a component of that type name.
  static Node* FindShownWith(Node* root, std::string_view typeName);
  // Whether a window (or a toast) stands on either window layer.
  static bool AnyWindowShown();
};

}  // namespace lk
