#pragma once

#include <glm/vec2.hpp>

#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/rect.h"

namespace lk {

class DrawList;

// Something a node shows: a picture, a text, particles, a skeleton. The renderer calls Draw in layer, order
// and tree order; `alpha` is the group alpha of the node and its parents. A graphic that is a raycast target
// takes the pointer where it is hit (by default anywhere in its node's rectangle).
class Graphic : public Component {
 public:
  Graphic() { MarkGraphic(); }

  Color GetColor() const { return color; }
  void SetColor(Color value) {
    color = value;
    MarkChanged();
  }
  // The alpha of the colour alone (0 to 1), keeping its red, green and blue.
  void SetColorAlpha(float alpha) {
    color.a = alpha;
    MarkChanged();
  }
  bool RaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool value) { raycastTarget = value; }

  virtual void Draw(DrawList& list, float alpha) = 0;
  // The world rectangle that Draw may touch, and within it the rectangle it paints fully opaque at this group
  // alpha (empty when none); false when the graphic cannot tell, and is then never skipped as hidden nor hides
  // anything.
  virtual bool Coverage(float alpha, Rect& bounds, Rect& cover) const {
    (void)alpha;
    (void)bounds;
    (void)cover;
    return false;
  }
  virtual bool Hit(glm::vec2 worldPoint) const;
  void Bind(Binder& bind) override;

 protected:
  explicit Graphic(bool raycastByDefault) : raycastTarget(raycastByDefault) { MarkGraphic(); }

  // A graphic may keep the shapes it drew and add them again while nothing they depend on changed: its
  // node's place and size, its colour, and what a subclass marks with MarkChanged.
  void MarkChanged() { changed = true; }
  bool Changed() const { return changed || Moved(); }
  // Called when the shapes are worked out anew: clears Changed() and brings the node's matrix up to date.
  void TakeChanges();

  Color color = Color::White();
  bool raycastTarget = true;

 private:
  bool changed = true;
};

}  // namespace lk
