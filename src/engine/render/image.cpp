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

UvRect UvOf(const Sprite& sprite, const Texture* texture) {
  UvRect uv{};
  SpriteDrawing::Uv(sprite, *texture, uv.min, uv.max);
  return uv;
}

// Maps a point of the local rectangle to uv, the rectangle's top matching the sprite's top.
glm::vec2 UvAt(const Rect& rect, const UvRect& uv, glm::vec2 local) {
  const glm::vec2 t = (local - rect.min) / glm::max(rect.size, glm::vec2(1e-6f));
  return {uv.min.x + (uv.max.x - uv.min.x) * t.x, uv.max.y - (uv.max.y - uv.min.y) * t.y};
}

}  // namespace

void Image::SetSprite(std::string_view name) {
  if (name == spriteName) {
    return;
  }
  spriteName = std::string(name);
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
  flashStart = Engine::Get().GetClocks().GameTime();
}

void Image::SetFlash(float duration, float passTime) {
  MarkChanged();
  flashDuration = duration;
  flashPassTime = passTime;
  flashStart = -1.0;
}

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
    drawWith(Color{flash, flash, flash, tint.a}, BlendMode::ADD);
  }
}

void Image::DrawSimple(DrawList& list, const Texture* texture, const Sprite& current, Color tint, BlendMode blend) {
  const Node& node = GetNode();
  const Rect rect = node.LocalRect();
  const UvRect uv = UvOf(current, texture);
  const glm::vec2 corners[4] = {node.LocalToWorld(rect.min), node.LocalToWorld({rect.Max().x, rect.min.y}),
                                node.LocalToWorld(rect.Max()), node.LocalToWorld({rect.min.x, rect.Max().y})};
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
  // Borders in canvas pixels: left, top, right, bottom; shrunk together when the rectangle is too small.
  float left = current.border[0] / current.scale;
  float top = current.border[1] / current.scale;
  float right = current.border[2] / current.scale;
  float bottom = current.border[3] / current.scale;
  const float fitX = left + right > rect.size.x && left + right > 0 ? rect.size.x / (left + right) : 1.0f;
  const float fitY = top + bottom > rect.size.y && top + bottom > 0 ? rect.size.y / (top + bottom) : 1.0f;
  left *= fitX;
  right *= fitX;
  top *= fitY;
  bottom *= fitY;
  const float xs[4] = {rect.min.x, rect.min.x + left, rect.Max().x - right, rect.Max().x};
  const float ys[4] = {rect.min.y, rect.min.y + bottom, rect.Max().y - top, rect.Max().y};
  const float us[4] = {uv.min.x, uv.min.x + current.border[0] * uvPerPixel.x,
                       uv.max.x - current.border[2] * uvPerPixel.x, uv.max.x};
  const float vs[4] = {uv.max.y, uv.max.y - current.border[3] * uvPerPixel.y,
                       uv.min.y + current.border[1] * uvPerPixel.y, uv.min.y};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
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
  const Rect rect = node.LocalRect();
  const UvRect uv = UvOf(current, texture);
  if (fillMethod != FillMethod::RADIAL) {
    Rect part = rect;
    const int axis = fillMethod == FillMethod::HORIZONTAL ? 0 : 1;
    part.size[axis] = rect.size[axis] * fillAmount;
    if (fillOrigin == 1) {
      part.min[axis] = rect.Max()[axis] - part.size[axis];
    }
    // A bar with rounded ends keeps them: the filled part is drawn nine-sliced, so it grows from a short pill
    // instead of showing a stretched cut of the whole picture.
    if (current.Sliced()) {
      DrawSlicedIn(list, texture, current, part, tint, blend);
      return;
    }
    const glm::vec2 corners[4] = {node.LocalToWorld(part.min), node.LocalToWorld({part.Max().x, part.min.y}),
                                  node.LocalToWorld(part.Max()), node.LocalToWorld({part.min.x, part.Max().y})};
    const glm::vec2 uvs[4] = {UvAt(rect, uv, part.min), UvAt(rect, uv, {part.Max().x, part.min.y}),
                              UvAt(rect, uv, part.Max()), UvAt(rect, uv, {part.min.x, part.Max().y})};
    list.Quad(texture, corners, uvs, tint, blend);
    return;
  }
  // Radial: a fan from the centre, clockwise from the top, through the rectangle's corners it passes.
  const glm::vec2 center = rect.Center();
  const glm::vec2 half = rect.size * 0.5f;
  auto edgePoint = [&](float angle) {  // angle clockwise from straight up
    const glm::vec2 dir{std::sin(angle), std::cos(angle)};
    const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e9f;
    const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e9f;
    return center + dir * std::min(tx, ty);
  };
  const float sweep = 2.0f * std::numbers::pi_v<float> * fillAmount;
  const float pi = std::numbers::pi_v<float>;
  const float firstCorner = std::atan2(half.x, half.y);
  const float cornerAngles[4] = {firstCorner, pi - firstCorner, pi + firstCorner, 2.0f * pi - firstCorner};
  // Scratch kept between frames, so that drawing a fill allocates nothing once warm.
  static std::vector<glm::vec2> world;
  static std::vector<glm::vec2> uvs;
  static std::vector<int> indices;
  world.clear();
  uvs.clear();
  indices.clear();
  auto add = [&](glm::vec2 p) {
    world.push_back(node.LocalToWorld(p));
    uvs.push_back(UvAt(rect, uv, p));
  };
  add(center);
  add(edgePoint(0.0f));
  for (float cornerAngle : cornerAngles) {
    if (cornerAngle < sweep) {
      add(edgePoint(cornerAngle));
    }
  }
  add(edgePoint(sweep));
  for (int i = 1; i + 1 < static_cast<int>(world.size()); ++i) {
    indices.insert(indices.end(), {0, i, i + 1});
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
  MarkChanged();
  if (bind.Field("fill-amount", fillAmount)) {
    SetFillAmount(fillAmount);
  }
  bind.Field("fill-origin", fillOrigin);
  bool native = false;
  if (bind.Field("native-size", native) && native && !spriteName.empty() && Engine::INSTANCE != nullptr) {
    GetNode().SetSize(Engine::INSTANCE->GetAssets().GetSprite(spriteName).NaturalSize());
  }
}

}  // namespace lk
