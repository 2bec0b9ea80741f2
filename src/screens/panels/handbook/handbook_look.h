#pragma once

#include <string>
#include <string_view>

#include "engine/render/color.h"

namespace lk {

// What the handbook's panels share: the tint of what the player has not reached, and the text markers that a
// row's template leaves for its numbers.
struct HandbookLook {
  static constexpr Color kLockColor{0.5f, 0.5f, 0.5f, 1.0f};
  static constexpr Color kLockedGuestColor{0.0f, 0.0f, 0.0f, 0.5f};

  // `text` with every `marker` replaced by `value`.
  static std::string ReplaceMarker(std::string text, std::string_view marker, std::string_view value) {
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
      text.replace(at, marker.size(), value);
    }
    return text;
  }
};

}  // namespace lk
