#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/render/blend_mode.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"

namespace lk {

struct Sprite;
class Texture;
struct Rect;

// A picture in its node's rectangle: stretched, nine-sliced by the sprite's borders, or filled part-way
// (horizontally, vertically or radially) for bars and timers. Without a sprite it is a plain coloured
// rectangle. It can flash: a white glow over the picture that rises and falls over a given time.
class Image : public Graphic {
  LK_COMPONENT(Image)
 public:
  enum class Type { SIMPLE, SLICED, FILLED };
  enum class FillMethod { HORIZONTAL, VERTICAL, RADIAL };

  // A sprite by resource path; an empty name draws a plain rectangle.
  void SetSprite(std::string_view name);
  const std::string& SpriteName() const { return spriteName; }
  void SetType(Type value) {
    type = value;
    MarkChanged();
  }
  Type GetType() const { return type; }
  void SetFillMethod(FillMethod value) {
    fillMethod = value;
    MarkChanged();
  }
  // 0 to 1. Horizontal fills from the left (or the right with fill origin 1), vertical from the bottom (or the
  // top), radial clockwise from the top.
  void SetFillAmount(float value);
  float FillAmount() const { return fillAmount; }
  void SetFillOrigin(int value) {
    fillOrigin = value;
    MarkChanged();
  }
  // Sizes the node to the sprite's own size.
  void SetNativeSize();
  // Starts a flash of this many seconds of game time.
  void Flash(float duration);
  // Drives the flash by hand: `passTime` seconds into one of `duration` seconds; a negative duration stops it.
  void SetFlash(float duration, float passTime);

  void Draw(DrawList& list, float alpha) override;
  bool Coverage(float alpha, Rect& bounds, Rect& cover) const override;
  void Bind(Binder& bind) override;

 private:
  const Sprite& CurrentSprite(DrawList& list);
  void DrawSimple(DrawList& list, const Texture* texture, const Sprite& current, Color tint, BlendMode blend);
  void DrawSliced(DrawList& list, const Texture* texture, const Sprite& current, Color tint, BlendMode blend);
  void DrawSlicedIn(DrawList& list, const Texture* texture, const Sprite& current, const Rect& rect, Color tint,
                    BlendMode blend);
  void DrawFilled(DrawList& list, const Texture* texture, const Sprite& current, Color tint, BlendMode blend);
  float FlashIntensity() const;
  // The borders of a nine-sliced picture in `rect`, in local pixels (left, top, right, bottom), shrunk together
  // when the rectangle is too small for them.
  static std::array<float, 4> SliceInsets(const Sprite& current, const Rect& rect);

  std::string spriteName;
  const Sprite* sprite = nullptr;
  Type type = Type::SIMPLE;
  FillMethod fillMethod = FillMethod::HORIZONTAL;
  float fillAmount = 1.0f;
  int fillOrigin = 0;
  float flashDuration = -1.0f;
  float flashPassTime = 0.0f;
  double flashStart = -1.0;
  // The picture as last drawn, added again while nothing it depends on changed.
  DrawList::Recording drawn;
  const Texture* drawnTexture = nullptr;
  float drawnAlpha = -1.0f;
};

}  // namespace lk
