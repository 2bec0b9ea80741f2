#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/rect.h"

namespace lk {

class DrawOrder;

// Finds what of a frame's graphics would be painted over or fall outside the canvas, so that the rasteriser is
// not given it: a room under a window whose picture fills the canvas, the world under a window's panel, a
// plain fill under the room's background. It walks the draw order from the top down, keeping the largest opaque
// rectangles seen so far. A graphic wholly inside them is hidden; a large one only partly under them gets a
// clip around the part that shows. Only graphics that know their bounds are judged, and only fully opaque,
// axis-aligned ones hide anything.
class Occlusion {
 public:
  void Find(const DrawOrder& order);
  bool Hidden(std::size_t item) const { return hidden[item] != 0; }
  // The clip the item is drawn with: the part of it that shows, or its own mask's clip, or null.
  const Rect* ClipOf(std::size_t item, const DrawOrder& order) const;
  // True when opaque graphics cover the whole canvas, so that nothing under them, the canvas's own fill
  // included, needs drawing.
  bool CanvasCovered() const { return canvasCovered; }

 private:
  // The bounding box of what of `rect` no cover hides; empty when all of it is hidden.
  Rect Uncovered(const Rect& rect) const;
  void AddCover(const Rect& rect);

  std::vector<std::uint8_t> hidden;
  std::vector<int> clipOf;  // index into shownClips, or -1
  std::vector<Rect> shownClips;
  std::vector<Rect> covers;
  mutable std::vector<float> xs;  // scratch of Uncovered
  mutable std::vector<float> ys;
  bool canvasCovered = false;
};

}  // namespace lk
