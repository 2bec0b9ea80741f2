#include "engine/render/occlusion.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/render/draw_order.h"
#include "engine/render/graphic.h"
#include "engine/scene/canvas.h"

namespace lk {
namespace {

// The opaque rectangles kept at once: the few large ones (backgrounds, panels) do nearly all the hiding.
constexpr std::size_t kMaxCovers = 8;
// A graphic counts as hidden only when this margin around it is covered too: every pixel it may touch then has
// its centre well inside a cover, whatever the rounding at the cover's edge.
constexpr float kMargin = 0.5f;
// A clip around the part that shows reaches this far past it, beyond the margin, so that rounding the clip to
// whole output pixels never cuts a pixel of that part.
constexpr float kClipSlack = 1.0f;
// Graphics at least this share of the canvas are also tried against several covers together, and clipped to
// the part that shows when that part is at most half of them.
constexpr float kLargeShare = 1.0f / 16.0f;

const Rect kCanvas{-kCanvasSize * 0.5f, kCanvasSize};

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.Max().x <= outer.Max().x &&
         inner.Max().y <= outer.Max().y;
}

float Area(const Rect& r) { return r.size.x * r.size.y; }

Rect Grown(const Rect& r, float by) { return Rect{r.min - by, r.size + 2.0f * by}; }

}  // namespace

void Occlusion::Find(const DrawOrder& order) {
  const auto& items = order.Items();
  const auto& clips = order.Clips();
  hidden.assign(items.size(), 0);
  clipOf.assign(items.size(), -1);
  shownClips.clear();
  covers.clear();
  canvasCovered = false;
  const float largeArea = Area(kCanvas) * kLargeShare;
  for (std::size_t i = items.size(); i-- > 0;) {
    if (canvasCovered) {
      hidden[i] = 1;  // the canvas is the only area shown, and all of it is painted above
      continue;
    }
    const DrawOrder::Item& item = items[i];
    Rect bounds;
    Rect cover;
    if (!item.graphic->Coverage(item.alpha, bounds, cover)) {
      continue;
    }
    const Rect* clip = item.clip >= 0 ? &clips[static_cast<std::size_t>(item.clip)] : nullptr;
    if (clip != nullptr) {
      bounds = bounds.Intersect(*clip);
      cover = cover.Intersect(*clip);
    }
    bounds = bounds.Intersect(kCanvas);
    cover = cover.Intersect(kCanvas);
    if (bounds.Empty()) {
      hidden[i] = 1;
      continue;
    }
    // Only the canvas is shown: what lies past its edge needs no cover.
    const Rect grown = Grown(bounds, kMargin).Intersect(kCanvas);
    const bool covered = std::any_of(covers.begin(), covers.end(), [&](const Rect& c) { return Inside(grown, c); });
    if (covered) {
      hidden[i] = 1;
      continue;
    }
    if (Area(bounds) >= largeArea) {
      const Rect shows = Uncovered(grown);
      if (shows.Empty()) {
        hidden[i] = 1;
        continue;
      }
      if (Area(shows) * 2.0f <= Area(bounds)) {
        Rect tight = Grown(shows, kClipSlack);
        if (clip != nullptr) tight = tight.Intersect(*clip);
        clipOf[i] = static_cast<int>(shownClips.size());
        shownClips.push_back(tight);
      }
    }
    if (!cover.Empty()) {
      AddCover(cover);
      // Only a large cover can be the one that completes the canvas; the small ones are not worth the look.
      canvasCovered = Area(cover) >= largeArea && Uncovered(kCanvas).Empty();
    }
  }
}

const Rect* Occlusion::ClipOf(std::size_t item, const DrawOrder& order) const {
  if (clipOf[item] >= 0) {
    return &shownClips[static_cast<std::size_t>(clipOf[item])];
  }
  const int clip = order.Items()[item].clip;
  return clip >= 0 ? &order.Clips()[static_cast<std::size_t>(clip)] : nullptr;
}

Rect Occlusion::Uncovered(const Rect& rect) const {
  // Cut the rectangle along every cover edge that crosses it, and gather the pieces no cover holds.
  auto edges = [&](std::vector<float>& out, int axis) {
    out.clear();
    out.push_back(rect.min[axis]);
    out.push_back(rect.Max()[axis]);
    for (const Rect& cover : covers) {
      for (float edge : {cover.min[axis], cover.Max()[axis]}) {
        if (edge > rect.min[axis] && edge < rect.Max()[axis]) out.push_back(edge);
      }
    }
    std::sort(out.begin(), out.end());
  };
  edges(xs, 0);
  edges(ys, 1);
  glm::vec2 lo{rect.Max()};
  glm::vec2 hi{rect.min};
  for (std::size_t ix = 0; ix + 1 < xs.size(); ++ix) {
    for (std::size_t iy = 0; iy + 1 < ys.size(); ++iy) {
      if (xs[ix + 1] <= xs[ix] || ys[iy + 1] <= ys[iy]) continue;
      const Rect piece{{xs[ix], ys[iy]}, {xs[ix + 1] - xs[ix], ys[iy + 1] - ys[iy]}};
      if (std::any_of(covers.begin(), covers.end(), [&](const Rect& c) { return Inside(piece, c); })) continue;
      lo = glm::min(lo, piece.min);
      hi = glm::max(hi, piece.Max());
    }
  }
  return hi.x > lo.x && hi.y > lo.y ? Rect{lo, hi - lo} : Rect{};
}

void Occlusion::AddCover(const Rect& cover) {
  const float area = Area(cover);
  if (covers.size() == kMaxCovers) {
    if (Area(covers.back()) >= area) return;
    covers.pop_back();
  }
  // Largest first, so that most graphics find their cover at once.
  const auto at = std::find_if(covers.begin(), covers.end(), [&](const Rect& c) { return Area(c) < area; });
  covers.insert(at, cover);
}

}  // namespace lk
