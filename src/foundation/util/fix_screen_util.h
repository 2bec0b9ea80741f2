#pragma once

#include <functional>
#include <utility>

#include <glm/vec2.hpp>

namespace lk {

enum class FixScreenEnum { Phone = 0, Pad = 1, Unknown = 2 };

// The screen class, detected once from the window's size: a window wider than 0.7 of its height is a pad, whose
// canvases match the height; a narrower one is a phone.
class FixScreenUtil {
 public:
  static constexpr float PAD_ASPECT = 0.7f;

  // The window's size in pixels; without one the canvas size is taken.
  static inline std::function<glm::vec2()> screenSize;

  static FixScreenEnum GetFixScreenEnum();
  static FixScreenEnum Detect(float width, float height);
  // Forgets the cached class.
  static void Reset();
};

// The size an image takes for a picture of `native` size in a box of `box`: the native size when it fits, else
// scaled down to fit, keeping its aspect ratio; never scaled up.
glm::vec2 ImageSizeFit(glm::vec2 box, glm::vec2 native);

}  // namespace lk
