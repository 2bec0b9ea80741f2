/*
 * Turns hex text into float colours, packs them into 32 bits and mixes two of them.
 */
#include "engine/render/color.h"

#include <algorithm>
#include <cmath>

namespace lk {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Clamping first keeps a part above 1 from spilling into its neighbours in ToRgba8; 0.5 becomes
// 128.
std::uint32_t Byte(float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.empty() || text[0] != '#') {
    return std::nullopt;
  }
  text.remove_prefix(1);
  // Digits past the eighth are not read, as a longer text ends in the default case anyway.
  int digits[8];
  for (std::size_t i = 0; i < text.size() && i < 8; ++i) {
    digits[i] = HexDigit(text[i]);
    if (digits[i] < 0) {
      return std::nullopt;
    }
  }
  auto pair = [&](int i) { return static_cast<float>(digits[i] * 16 + digits[i + 1]) / 255.0f; };
  auto pair3 = [&](int i) { return static_cast<float>(digits[i] * 17) / 255.0f; };  // #abc is #aabbcc
  switch (text.size()) {
    case 3: return Color{pair3(0), pair3(1), pair3(2), 1.0f};
    case 6: return Color{pair(0), pair(2), pair(4), 1.0f};
    case 8: return Color{pair(0), pair(2), pair(4), pair(6)};
    default: return std::nullopt;
  }
}

// Red takes the top byte, as DrawList::ToVertex unpacks it: opaque red is 0xFF0000FF.
std::uint32_t Color::ToRgba8() const { return Byte(r) << 24 | Byte(g) << 16 | Byte(b) << 8 | Byte(a); }

// `t` is not clamped, so values outside 0 to 1 run past the two colours.
Color Lerp(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace lk
