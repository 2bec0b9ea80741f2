#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lk {

// A colour with straight alpha, each part from 0 to 1.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Clear() { return {1.0f, 1.0f, 1.0f, 0.0f}; }
  // "#rgb", "#rrggbb" or "#rrggbbaa"; nothing when the text is not one of these.
  static std::optional<Color> Parse(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
  std::uint32_t ToRgba8() const;
};

Color Lerp(const Color& from, const Color& to, float t);

}  // namespace lk
