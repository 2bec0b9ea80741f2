#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "presentation/ui/window_base.h"

namespace lk::test {

// Takes away the open window whose template root under `root` has this name (the offer that a shortage opens
// over the screen, say), as the player's close button would; false when none is open.
inline bool DismissWindow(Node& root, std::string_view name) {
  Node* node = root.FindDeep(name);
  auto* window = node != nullptr ? node->GetComponent<WindowBase>() : nullptr;
  if (window == nullptr || window->IsRemoved()) {
    return false;
  }
  window->Remove();
  return true;
}

}  // namespace lk::test
