#pragma once

#include <string>

namespace lk {

// The drawing layers of canvases and effects, from the bottom up.
enum class SortingLayerEnum { UI = 0, WINDOW = 1, UI_EFFECT = 2 };

class SortingLayerEnumUtil {
 public:
  // "UI", "Window" or "UIEffect"; any other value logs an error and gives the empty text.
  static std::string GetName(SortingLayerEnum layer);
};

}  // namespace lk
