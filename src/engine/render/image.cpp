/*
 * Draws a sprite or plain rectangle into its node's rectangle as a simple quad, a nine-slice or a
 * partial fill, and tells which part of it is opaque. Draw resolves the sprite, picks one of the
 * three shapes and records it, then replays that recording until a setter, a move, another texture
 * or another group alpha makes it stale. The flash goes through the same drawing code a second
 * time as an additive layer, outside the recording. Setters therefore have to mark the change, or
 * the old picture stays on screen. Local y points up while v points down, so each drawing method
 * pairs the rectangle's bottom with the larger v.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/clocks.h"
#include "engine/core/engine.h"
#include "engine/render/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_drawing.h"
#include "engine/render/texture.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace lk {

LK_REGISTER_COMPONENT(Image);
LK_REGISTER_TAG("image", {"Image"});

namespace {

// The sprite's rectangle on its texture as uv from the top left.
struct UvRect {
  glm::vec2 min;
  glm::vec2 max;
};

// The texture is dereferenced, so callers pass a non-null one; Draw returns early when it has
// neither a real texture nor a placeholder.
UvRect UvOf(const Sprite& sprite, const Texture* texture) {
  UvRect uv{};
  SpriteDrawing::Uv(sprite, *texture, uv.min, uv.max);
  return uv;
}

// Maps a point of the local rectangle to uv, the rectangle's top matching the sprite's top.
glm::vec2 UvAt(const Rect& rect, const UvRect& uv, glm::vec2 local) {
  // The floor on the size keeps a rectangle of no width or height from dividing by zero.
  const glm::vec2 t = (local - rect.min) / glm::max(rect.size, glm::vec2(1e-6f));
  // At the bottom t.y is 0 and v is uv.max.y; at the top t.y is 1 and v is uv.min.y.
  return {uv.min.x + (uv.max.x - uv.min.x) * t.x, uv.max.y - (uv.max.y - uv.min.y) * t.y};
}

// Cuts a fan (point 0 joined to each pair of neighbours after it) to `rect`: each of its triangles becomes the
// convex polygon it shares with the rectangle, fanned again. The points are local; `uvAt` gives each one its uv.
template <typename UvAtPoint>
void ClipFanToRect(const Rect& rect, std::vector<glm::vec2>& points, std::vector<glm::vec2>& uvs,
                   std::vector<int>& indices, UvAtPoint uvAt) {
  // Scratch kept between calls and shared by them, so this function must not run on two threads at
  // once or be entered again through `uvAt`.
  static std::vector<glm::vec2> fan;
  static std::vector<glm::vec2> polygon;
  static std::vector<glm::vec2> next;
  // `points` is both input and output, so the fan is copied before it is cleared.
  fan = points;
  points.clear();
  uvs.clear();
  indices.clear();
  const glm::vec2 lo = rect.min;
  const glm::vec2 hi = rect.Max();
  // Each edge of the rectangle as an axis, a bound and which side is kept.
  const struct {
    int axis;
    float bound;
    bool keepAbove;
  } edges[4] = {{0, lo.x, true}, {0, hi.x, false}, {1, lo.y, true}, {1, hi.y, false}};
  for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
    polygon.assign({fan[0], fan[i], fan[i + 1]});
    // The polygon is cut by one edge after another, each pass working on what the last one left. A
    // triangle wholly outside becomes empty, and the remaining passes then do nothing.
    for (const auto& edge : edges) {
      next.clear();
      auto inside = [&](glm::vec2 p) {
        return edge.keepAbove ? p[edge.axis] >= edge.bound : p[edge.axis] <= edge.bound;
      };
      for (std::size_t k = 0; k < polygon.size(); ++k) {
        const glm::vec2 a = polygon[k];
        const glm::vec2 b = polygon[(k + 1) % polygon.size()];
        if (inside(a)) next.push_back(a);
        // A side that crosses the bound adds its crossing point. The two ends lie on different
        // sides of the bound, so the divisor below is not zero. With a.x = -2, b.x = 6 and a bound
        // of 0, t is 2 / 8 = 0.25.
        if (inside(a) != inside(b)) {
          const float t = (edge.bound - a[edge.axis]) / (b[edge.axis] - a[edge.axis]);
          glm::vec2 cut = a + (b - a) * t;
          // Set exactly to the bound, so that rounding in the interpolation cannot leave the point
          // slightly outside.
          cut[edge.axis] = edge.bound;
          next.push_back(cut);
        }
      }
      std::swap(polygon, next);
    }
    // Fewer than three points enclose no area, so the triangle adds nothing.
    if (polygon.size() < 3) continue;
    // Each clipped triangle gets its own vertices, so its indices start from the number of points
    // already written.
    const int base = static_cast<int>(points.size());
    for (glm::vec2 p : polygon) {
      points.push_back(p);
      uvs.push_back(uvAt(p));
    }
    // The polygon stays convex after the cuts, so a fan from its first point fills it: five points
    // give three triangles.
    for (int k = 1; k + 1 < static_cast<int>(polygon.size()); ++k) {
      indices.insert(indices.end(), {base, base + k, base + k + 1});
    }
  }
}

}  // namespace

void Image::SetSprite(std::string_view name) {
  // Setting the same name again keeps both the resolved sprite and the recording.
  if (name == spriteName) {
    return;
  }
  spriteName = std::string(name);
  // The next draw looks the new name up; until then Coverage reports that it cannot tell.
  sprite = nullptr;
  MarkChanged();
}

void Image::SetFillAmount(float value) {
  fillAmount = std::clamp(value, 0.0f, 1.0f);
  MarkChanged();
}

void Image::SetNativeSize() {
  if (spriteName.empty()) {
    return;
  }
  GetNode().SetSize(Engine::Get().GetAssets().GetSprite(spriteName).NaturalSize());
}

void Image::Flash(float duration) {
  MarkChanged();
  flashDuration = duration;
  // A start of zero or more makes FlashIntensity follow the game clock instead of flashPassTime.
  flashStart = Engine::Get().GetClocks().GameTime();
}

void Image::SetFlash(float duration, float passTime) {
  MarkChanged();
  flashDuration = duration;
  flashPassTime = passTime;
  // A negative start switches FlashIntensity to the pass time given here, ending any flash run by
  // the clock.
  flashStart = -1.0;
}

// Half a sine wave over the duration, and 0 outside it. For a flash of 0.4 seconds it gives about
// 0.71 at 0.1, the peak of 1 at 0.2 and 0 again at 0.4.
float Image::FlashIntensity() const {
  if (flashDuration <= 0.0f) {
    return 0.0f;
  }
  float pass = flashPassTime;
  if (flashStart >= 0.0 && Engine::INSTANCE != nullptr) {
    pass = static_cast<float>(Engine::INSTANCE->GetClocks().GameTime() - flashStart);
  }
  if (pass < 0.0f || pass > flashDuration) {
    return 0.0f;
  }
  return std::sin(std::numbers::pi_v<float> * pass / flashDuration);
}

// Looks the sprite up once and keeps the pointer until SetSprite clears it. The white sprite of an
// empty name is not stored, so `sprite` stays null for a plain rectangle and Coverage relies on
// the name to tell the two cases apart.
const Sprite& Image::CurrentSprite(DrawList& list) {
  if (spriteName.empty()) {
    return list.GetAssets().White();
  }
  if (sprite == nullptr) {
    sprite = &list.GetAssets().GetSprite(spriteName);
  }
  return *sprite;
}

void Image::Draw(DrawList& list, float alpha) {
  const Sprite& current = CurrentSprite(list);
  const Texture* texture = list.GetAssets().TextureOf(current);
  if (texture == nullptr) {
    texture = list.GetAssets().PlaceholderTexture();
  }
  // Leaving before TakeChanges keeps the change marks, so the picture is still recorded once a
  // texture is there.
  if (texture == nullptr) {
    return;
  }
  const Color tint = color.WithAlpha(color.a * alpha);
  auto drawWith = [&](Color c, BlendMode blend) {
    if (type == Type::FILLED) {
      DrawFilled(list, texture, current, c, blend);
    } else if (type == Type::SLICED && current.Sliced()) {
      DrawSliced(list, texture, current, c, blend);
    } else {
      DrawSimple(list, texture, current, c, blend);
    }
  };
  // The flash changes every frame and is drawn anew; the picture under it is kept.
  if (Changed() || texture != drawnTexture || alpha != drawnAlpha || !list.Replay(drawn)) {
    TakeChanges();
    drawnTexture = texture;
    drawnAlpha = alpha;
    list.Record(drawn);
    drawWith(tint, BlendMode::NORMAL);
    list.StopRecording();
  }
  const float flash = FlashIntensity();
  if (flash > 0.0f) {
    // The intensity becomes a grey that is added to the picture, using the same shape, so a partly
    // filled bar glows only where it is filled.
    drawWith(Color{flash, flash, flash, tint.a}, BlendMode::ADD);
  }
}

bool Image::Coverage(float alpha, Rect& bounds, Rect& cover) const {
  const Sprite* current = spriteName.empty() ? nullptr : sprite;
  if (!spriteName.empty() && current == nullptr) {
    return false;  // not drawn yet: its sprite is looked up on the first draw
  }
  const Node& node = GetNode();
  const Rect local = node.LocalRect();
  const bool sliced = current != nullptr && current->Sliced() && (type == Type::SLICED || type == Type::FILLED);
  // Only the simple type is narrowed to the shown part; the others report the whole rectangle,
  // which is never too small for what they draw.
  const Rect drawn = current != nullptr && type == Type::SIMPLE ? current->Shown(local) : local;
  // What is fully opaque: all of a plain rectangle or an opaque picture, the middle of a nine-sliced one whose
  // middle is, and nothing of a part-way fill, at less than full alpha or under a turn.
  Rect opaque;
  // Judged on the 8-bit colour rather than the float, so an alpha that converts to 255 counts as
  // full.
  const bool full = (color.WithAlpha(color.a * alpha).ToRgba8() & 0xffu) == 0xffu;
  if (full && (type != Type::FILLED || fillAmount >= 1.0f) && (current == nullptr || !current->placeholder)) {
    if (current == nullptr || current->opaque) {
      opaque = drawn;
    } else if (sliced && current->opaqueCentre) {
      const std::array<float, 4> inset = SliceInsets(*current, local);
      // Insets run left, top, right, bottom, and local y points up, so the lower corner moves by
      // the left and bottom ones.
      opaque = Rect{local.min + glm::vec2(inset[0], inset[3]),
                    local.size - glm::vec2(inset[0] + inset[2], inset[1] + inset[3])};
    }
  }
  auto worldBox = [&](const Rect& r, bool& aligned) {
    const glm::vec2 c[4] = {node.LocalToWorld(r.min), node.LocalToWorld({r.Max().x, r.min.y}),
                            node.LocalToWorld(r.Max()), node.LocalToWorld({r.min.x, r.Max().y})};
    constexpr float kSkew = 1e-3f;
    // Aligned means the bottom edge is level and the right edge upright in world space. A quarter
    // turn fails this too and so gives no cover, while mirroring passes, which is why the box is
    // built from the smallest and largest corners.
    aligned = std::abs(c[0].y - c[1].y) < kSkew && std::abs(c[1].x - c[2].x) < kSkew;
    const glm::vec2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
    const glm::vec2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
    return Rect{lo, hi - lo};
  };
  bool aligned = false;
  bounds = worldBox(drawn, aligned);
  cover = Rect{};
  // The box around a turned rectangle is still a valid bound, but it holds points the picture does
  // not paint, so it must not serve as a cover.
  if (!opaque.Empty() && aligned) {
    cover = worldBox(opaque, aligned);
  }
  return true;
}

std::array<float, 4> Image::SliceInsets(const Sprite& current, const Rect& rect) {
  float left = current.border[0] / current.scale;
  float top = current.border[1] / current.scale;
  float right = current.border[2] / current.scale;
  float bottom = current.border[3] / current.scale;
  // Both borders of an axis shrink by one factor when they do not fit. Borders of 20 and 20 in a
  // width of 30 give 30 / 40 = 0.75, so each becomes 15 and no middle is left. The test for a
  // positive sum avoids dividing by zero.
  const float fitX = left + right > rect.size.x && left + right > 0 ? rect.size.x / (left + right) : 1.0f;
  const float fitY = top + bottom > rect.size.y && top + bottom > 0 ? rect.size.y / (top + bottom) : 1.0f;
  return {left * fitX, top * fitY, right * fitX, bottom * fitY};
}

void Image::DrawSimple(DrawList& list, const Texture* texture, const Sprite& current, Color tint, BlendMode blend) {
  const Node& node = GetNode();
  const Rect rect = current.Shown(node.LocalRect());
  const UvRect uv = UvOf(current, texture);
  const glm::vec2 corners[4] = {node.LocalToWorld(rect.min), node.LocalToWorld({rect.Max().x, rect.min.y}),
                                node.LocalToWorld(rect.Max()), node.LocalToWorld({rect.min.x, rect.Max().y})};
  // Same order as the corners: bottom left, bottom right, top right, top left.
  const glm::vec2 uvs[4] = {{uv.min.x, uv.max.y}, {uv.max.x, uv.max.y}, {uv.max.x, uv.min.y}, {uv.min.x, uv.min.y}};
  list.Quad(texture, corners, uvs, tint, blend);
}

void Image::DrawSliced(DrawList& list, const Texture* texture, const Sprite& current, Color tint, BlendMode blend) {
  DrawSlicedIn(list, texture, current, GetNode().LocalRect(), tint, blend);
}

void Image::DrawSlicedIn(DrawList& list, const Texture* texture, const Sprite& current, const Rect& rect, Color tint,
                         BlendMode blend) {
  const Node& node = GetNode();
  const UvRect uv = UvOf(current, texture);
  const glm::vec2 uvPerPixel = (uv.max - uv.min) / current.pixelSize;
  const auto [left, top, right, bottom] = SliceInsets(current, rect);
  const float xs[4] = {rect.min.x, rect.min.x + left, rect.Max().x - right, rect.Max().x};
  // Rows run from the bottom up, so the bottom border comes first here and in `vs`.
  const float ys[4] = {rect.min.y, rect.min.y + bottom, rect.Max().y - top, rect.Max().y};
  // The texture is cut at the full borders even when the insets were shrunk, so a tight rectangle
  // squeezes the corners instead of cropping them.
  const float us[4] = {uv.min.x, uv.min.x + current.border[0] * uvPerPixel.x,
                       uv.max.x - current.border[2] * uvPerPixel.x, uv.max.x};
  const float vs[4] = {uv.max.y, uv.max.y - current.border[3] * uvPerPixel.y,
                       uv.min.y + current.border[1] * uvPerPixel.y, uv.min.y};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Cells without area are skipped, such as those of a zero border or a middle that the shrunk
      // borders used up.
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) {
        continue;
      }
      const glm::vec2 corners[4] = {node.LocalToWorld({xs[col], ys[row]}), node.LocalToWorld({xs[col + 1], ys[row]}),
                                    node.LocalToWorld({xs[col + 1], ys[row + 1]}),
                                    node.LocalToWorld({xs[col], ys[row + 1]})};
      const glm::vec2 uvs[4] = {
          {us[col], vs[row]}, {us[col + 1], vs[row]}, {us[col + 1], vs[row + 1]}, {us[col], vs[row + 1]}};
      list.Quad(texture, corners, uvs, tint, blend);
    }
  }
}

void Image::DrawFilled(DrawList& list, const Texture* texture, const Sprite& current, Color tint, BlendMode blend) {
  if (fillAmount <= 0.0f) {
    return;
  }
  const Node& node = GetNode();
  const Rect whole = node.LocalRect();
  // The fill is measured on the whole picture and drawn only where the page has pixels.
  const Rect rect = current.Shown(whole);
  const UvRect uv = UvOf(current, texture);
  if (fillMethod != FillMethod::RADIAL) {
    Rect part = whole;
    const int axis = fillMethod == FillMethod::HORIZONTAL ? 0 : 1;
    // With a width of 200 and an amount of 0.25 the part is 50 wide; origin 1 moves it to the far
    // end, from 150 to 200.
    part.size[axis] = whole.size[axis] * fillAmount;
    if (fillOrigin == 1) {
      part.min[axis] = whole.Max()[axis] - part.size[axis];
    }
    // A bar with rounded ends keeps them: the filled part is drawn nine-sliced, so it grows from a short pill
    // instead of showing a stretched cut of the whole picture.
    if (current.Sliced()) {
      DrawSlicedIn(list, texture, current, part, tint, blend);
      return;
    }
    // A low fill can end before the first shown pixel. If the shown part starts at 20 of 100, an
    // amount of 0.1 covers 0 to 10 and nothing is drawn.
    part = part.Intersect(rect);
    if (part.Empty()) {
      return;
    }
    const glm::vec2 corners[4] = {node.LocalToWorld(part.min), node.LocalToWorld({part.Max().x, part.min.y}),
                                  node.LocalToWorld(part.Max()), node.LocalToWorld({part.min.x, part.Max().y})};
    // The uv is measured against the shown rectangle rather than the part, so the picture is cut
    // off at the fill's edge and not squeezed into it.
    const glm::vec2 uvs[4] = {UvAt(rect, uv, part.min), UvAt(rect, uv, {part.Max().x, part.min.y}),
                              UvAt(rect, uv, part.Max()), UvAt(rect, uv, {part.min.x, part.Max().y})};
    list.Quad(texture, corners, uvs, tint, blend);
    return;
  }
  // Radial: a fan from the centre, clockwise from the top, through the rectangle's corners it passes.
  const glm::vec2 center = whole.Center();
  const glm::vec2 half = whole.size * 0.5f;
  // Follows a ray from the centre to the border: `tx` and `ty` are the distances to the upright
  // and level sides, and the nearer one is hit first. In a 200 by 100 rectangle a quarter turn
  // gives tx = 100 and a huge ty, so the point is the middle of the right side.
  auto edgePoint = [&](float angle) {  // angle clockwise from straight up
    const glm::vec2 dir{std::sin(angle), std::cos(angle)};
    const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e9f;
    const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e9f;
    return center + dir * std::min(tx, ty);
  };
  const float sweep = 2.0f * std::numbers::pi_v<float> * fillAmount;
  const float pi = std::numbers::pi_v<float>;
  // The angle from straight up to the top right corner, pi / 4 in a square; the other three
  // corners follow by symmetry, in rising order.
  const float firstCorner = std::atan2(half.x, half.y);
  const float cornerAngles[4] = {firstCorner, pi - firstCorner, pi + firstCorner, 2.0f * pi - firstCorner};
  // Scratch kept between frames, so that drawing a fill allocates nothing once warm.
  static std::vector<glm::vec2> world;
  // Shared by all images, so each fill clears them before use.
  static std::vector<glm::vec2> uvs;
  static std::vector<int> indices;
  world.clear();
  uvs.clear();
  indices.clear();
  auto add = [&](glm::vec2 p) {  // in local pixels until the fan is complete
    world.push_back(p);
    uvs.push_back(UvAt(rect, uv, p));
  };
  add(center);
  add(edgePoint(0.0f));
  for (float cornerAngle : cornerAngles) {
    // An amount of 0.5 sweeps pi and passes two corners, so the fan is centre, top, two corners
    // and bottom. A corner exactly at the sweep is left to the closing point, which keeps it from
    // being added twice.
    if (cornerAngle < sweep) {
      add(edgePoint(cornerAngle));
    }
  }
  add(edgePoint(sweep));
  // Clipping has to come before the move to world space, because the shown rectangle is local.
  if (current.Trimmed()) {
    ClipFanToRect(rect, world, uvs, indices, [&](glm::vec2 p) { return UvAt(rect, uv, p); });
  } else {
    for (int i = 1; i + 1 < static_cast<int>(world.size()); ++i) {
      indices.insert(indices.end(), {0, i, i + 1});
    }
  }
  for (glm::vec2& p : world) {
    p = node.LocalToWorld(p);
  }
  list.Mesh(texture, world, uvs, tint, indices, blend);
}

void Image::Bind(Binder& bind) {
  Graphic::Bind(bind);
  std::string name;
  if (bind.Field("sprite", name)) {
    SetSprite(name);
  }
  bind.Field("type", type, {{"simple", Type::SIMPLE}, {"sliced", Type::SLICED}, {"filled", Type::FILLED}});
  bind.Field(
      "fill", fillMethod,
      {{"horizontal", FillMethod::HORIZONTAL}, {"vertical", FillMethod::VERTICAL}, {"radial", FillMethod::RADIAL}});
  // The type and fill method were written past their setters, so the change is marked here.
  MarkChanged();
  if (bind.Field("fill-amount", fillAmount)) {
    // The bound value goes back through the setter to be clamped: 1.5 becomes 1.
    SetFillAmount(fillAmount);
  }
  bind.Field("fill-origin", fillOrigin);
  bool native = false;
  // Comes after the sprite field, so the size is taken from the newly bound sprite.
  if (bind.Field("native-size", native) && native && !spriteName.empty() && Engine::INSTANCE != nullptr) {
    GetNode().SetSize(Engine::INSTANCE->GetAssets().GetSprite(spriteName).NaturalSize());
  }
}

}  // namespace lk
