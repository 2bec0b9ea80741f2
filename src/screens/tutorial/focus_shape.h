#pragma once

namespace lk {

// The frame drawn inside the tutorial's hole: none (a plain rectangle), a circle or one of two rounded boxes.
enum class FocusShape : int { BOX = 0, CIRCLE = 1, ROUND_BOX = 2, ROUND_BOX1 = 3 };

}  // namespace lk
