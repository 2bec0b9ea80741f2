/*
 * Keeps a rectangle as corner plus size and derives the opposite corner, so changing min moves the
 * whole rectangle.
 */
#pragma once

#include <algorithm>

#include <glm/vec2.hpp>

namespace lk {

// An axis-aligned rectangle: its lower-left corner and its size, in canvas pixels, y up.
struct Rect {
  glm::vec2 min{0.0f, 0.0f};
  glm::vec2 size{0.0f, 0.0f};

  glm::vec2 Max() const { return min + size; }
  glm::vec2 Center() const { return min + size * 0.5f; }
  // All four edges count as inside, so neighbouring rectangles share their common edge.
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
  bool Empty() const { return size.x <= 0.0f || size.y <= 0.0f; }
  // Disjoint spans get size zero: 0 to 10 and 20 to 30 give 20, size 0.
  Rect Intersect(const Rect& other) const {
    const glm::vec2 lo{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
    const glm::vec2 hi{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
    return Rect{lo, glm::vec2{std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)}};
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace lk
