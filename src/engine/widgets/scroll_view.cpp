/*
 * Slides a content node inside its own node's rectangle by drag, wheel or normalized position.
 * Offset is the shared measure: the shift that would bring the content back within bounds, which
 * OnDrag softens, OnScroll applies at once and LateUpdate springs back over time. Each move goes
 * through SetContentPosition, which holds a locked axis still, and then NotifyIfMoved, which
 * reports a changed position. LateUpdate measures the velocity during a drag and spends it once
 * the drag has ended.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fault.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace lk {

LK_REGISTER_COMPONENT(ScrollView);
LK_REGISTER_TAG("scroll", {"RectMask", "ScrollView"});

namespace {

// The content's rectangle in the viewport's space (content is a direct child, unrotated).
Rect ContentRect(const Node& view, const Node& content) {
  const Rect local = content.LocalRect();
  // Going through world space takes the content's scale into account; min and abs below keep the
  // rectangle proper if an axis is mirrored.
  const glm::vec2 a = view.WorldToLocal(content.LocalToWorld(local.min));
  const glm::vec2 b = view.WorldToLocal(content.LocalToWorld(local.Max()));
  return Rect{glm::min(a, b), glm::abs(b - a)};
}

}  // namespace

// Turns a pull past the edge into a smaller one that keeps its sign and never reaches viewSize:
// 100 in a view of 400 gives about 48.
float ScrollView::RubberDelta(float overStretching, float viewSize) {
  return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretching < 0.0f ? -1.0f : 1.0f);
}

glm::vec2 ScrollView::Offset(glm::vec2 delta) {
  glm::vec2 offset{0.0f};
  Node* c = content.Get();
  if (c == nullptr) return offset;
  const Rect view = GetNode().LocalRect();
  Rect bounds = ContentRect(GetNode(), *c);
  // The move is tried on the copy only, so a caller can test a position before taking it.
  bounds.min += delta;
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    const float viewMin = view.min[axis];
    const float viewMax = view.Max()[axis];
    const float minEdge = bounds.min[axis];
    const float maxEdge = bounds.Max()[axis];
    if (bounds.size[axis] <= view.size[axis]) {
      // Smaller than the view: rests at the start (left, or top).
      offset[axis] = axis == 0 ? viewMin - minEdge : viewMax - maxEdge;
    } else if (minEdge > viewMin) {
      // The content is larger than the view here, so at most one edge can show a gap: a left edge
      // at 30 in a view that starts at 0 gives -30.
      offset[axis] = viewMin - minEdge;
    } else if (maxEdge < viewMax) {
      offset[axis] = viewMax - maxEdge;
    }
  }
  return offset;
}

glm::vec2 ScrollView::NormalizedPosition() {
  Node* c = content.Get();
  if (c == nullptr) return {0.0f, 0.0f};
  const Rect view = GetNode().LocalRect();
  const Rect bounds = ContentRect(GetNode(), *c);
  glm::vec2 result{0.0f};
  for (int axis = 0; axis < 2; ++axis) {
    const float range = bounds.size[axis] - view.size[axis];
    if (range <= 0.0f) {
      // Nothing to scroll, which also avoids dividing by zero; 0 and 1 match the resting place at
      // the left and top.
      result[axis] = axis == 0 ? 0.0f : 1.0f;
      continue;
    }
    // 0 is the left or bottom end, 1 the right or top: content of 1000 in a view of 400, begun 150
    // before it, gives 150 / 600 = 0.25.
    result[axis] = (view.min[axis] - bounds.min[axis]) / range;
  }
  return result;
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
  Node* c = content.Get();
  if (c == nullptr) return;
  const Rect view = GetNode().LocalRect();
  const Rect bounds = ContentRect(GetNode(), *c);
  const float range = std::max(0.0f, bounds.size.x - view.size.x);
  // The reverse of NormalizedPosition: 0.25 of a range of 600 puts the content's edge 150 before
  // the view's. The value is not clamped, so one outside 0 to 1 goes past the edge until
  // LateUpdate brings it back.
  const float wantedMin = view.min.x - value * range;
  glm::vec2 pos = glm::vec2(c->LocalPosition());
  // The content is a direct child, so a distance in the view's space can be added to its local
  // position as it is.
  pos.x += wantedMin - bounds.min.x;
  SetContentPosition(pos);
  NotifyIfMoved();
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
  Node* c = content.Get();
  if (c == nullptr) return;
  const Rect view = GetNode().LocalRect();
  const Rect bounds = ContentRect(GetNode(), *c);
  const float range = std::max(0.0f, bounds.size.y - view.size.y);
  const float wantedMin = view.min.y - value * range;
  glm::vec2 pos = glm::vec2(c->LocalPosition());
  pos.y += wantedMin - bounds.min.y;
  SetContentPosition(pos);
  NotifyIfMoved();
}

void ScrollView::SetContentPosition(glm::vec2 position) {
  Node* c = content.Get();
  if (c == nullptr) return;
  glm::vec2 current = glm::vec2(c->LocalPosition());
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  c->SetLocalPosition(position);
}

void ScrollView::NotifyIfMoved() {
  const glm::vec2 now = NormalizedPosition();
  if (now == lastNotified) return;
  // Stored before the event, so a listener that scrolls to the same place does not raise it again.
  lastNotified = now;
  Fault::Guard("scroll of " + GetNode().Path(), [&] { onValueChanged.Raise(now); });
}

// A press alone stops a glide, before any drag begins.
void ScrollView::OnPointerDown(PointerEvent&) { velocity = glm::vec2(0.0f); }

void ScrollView::OnBeginDrag(PointerEvent& event) {
  Node* c = content.Get();
  if (c == nullptr) return;
  dragging = true;
  velocity = glm::vec2(0.0f);
  pointerStart = GetNode().WorldToLocal(event.pressPosition);  // the content follows the finger from the press
  contentStart = glm::vec2(c->LocalPosition());
}

void ScrollView::OnDrag(PointerEvent& event) {
  Node* c = content.Get();
  if (c == nullptr || !dragging) return;
  const glm::vec2 pointer = GetNode().WorldToLocal(event.position);
  // Worked out from the start of the drag, not from the last frame, so the softening below does
  // not build up on itself.
  glm::vec2 position = contentStart + (pointer - pointerStart);
  const glm::vec2 offset = Offset(position - glm::vec2(c->LocalPosition()));
  const Rect view = GetNode().LocalRect();
  for (int axis = 0; axis < 2; ++axis) {
    if (offset[axis] != 0.0f) {
      // Adding the offset reaches the edge, and taking off the softened pull goes past it again:
      // 100 too far in a view of 400 ends about 48 beyond the edge.
      position[axis] = position[axis] + offset[axis] - RubberDelta(offset[axis], view.size[axis]);
    }
  }
  SetContentPosition(position);
  NotifyIfMoved();
}

void ScrollView::OnEndDrag(PointerEvent&) { dragging = false; }

void ScrollView::OnScroll(PointerEvent& event) {
  Node* c = content.Get();
  if (c == nullptr) return;
  glm::vec2 delta = event.scrollDelta * kWheelStep;
  // A view that scrolls only sideways takes an ordinary vertical wheel as sideways movement.
  if (!vertical && horizontal && delta.x == 0.0f) delta.x = delta.y;
  glm::vec2 position = glm::vec2(c->LocalPosition()) + glm::vec2(delta.x, -delta.y);
  SetContentPosition(position);
  // The wheel moves first and is then pulled fully back within bounds, so it never stretches past
  // an edge.
  const glm::vec2 offset = Offset(glm::vec2(0.0f));
  SetContentPosition(glm::vec2(c->LocalPosition()) + offset);
  velocity = glm::vec2(0.0f);
  NotifyIfMoved();
}

void ScrollView::LateUpdate(float deltaTime) {
  Node* c = content.Get();
  // A frame of no length is skipped, since the drag velocity below divides by deltaTime.
  if (c == nullptr || deltaTime <= 0.0f) return;
  const glm::vec2 offset = Offset(glm::vec2(0.0f));
  if (!dragging && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
    glm::vec2 position = glm::vec2(c->LocalPosition());
    for (int axis = 0; axis < 2; ++axis) {
      if (elastic && offset[axis] != 0.0f) {
        // A critically damped spring back to the edge.
        const float target = position[axis] + offset[axis];
        const float omega = 2.0f / kElasticity;
        const float x = position[axis] - target;
        const float temp = (velocity[axis] + omega * x) * deltaTime;
        // Approximates e^(-omega * deltaTime) with a polynomial, which shrinks smoothly towards 0
        // on long frames.
        const float exp = 1.0f / (1.0f + omega * deltaTime + 0.48f * omega * omega * deltaTime * deltaTime +
                                  0.235f * omega * omega * omega * deltaTime * deltaTime * deltaTime);
        velocity[axis] = (velocity[axis] - omega * temp) * exp;
        position[axis] = target + (x + temp) * exp;
        // The spring only nears its target, so the last half unit is closed at once and the
        // movement ends.
        if (std::abs(position[axis] - target) < 0.5f) {
          position[axis] = target;
          velocity[axis] = 0.0f;
        }
      } else if (inertia) {
        // Raising the rate to deltaTime makes the slowdown independent of frame rate: two half
        // frames slow it as much as one whole frame.
        velocity[axis] *= std::pow(kDecelerationRate, deltaTime);
        if (std::abs(velocity[axis]) < 1.0f) velocity[axis] = 0.0f;
        position[axis] += velocity[axis] * deltaTime;
      } else {
        velocity[axis] = 0.0f;
      }
    }
    if (!elastic) {
      SetContentPosition(position);
      // The offset is measured again where the content landed, so without elasticity it stops dead
      // at the edge.
      SetContentPosition(glm::vec2(c->LocalPosition()) + Offset(glm::vec2(0.0f)));
    } else {
      SetContentPosition(position);
    }
  }
  const glm::vec2 now = glm::vec2(c->LocalPosition());
  if (dragging && inertia) {
    const glm::vec2 frameVelocity = (now - previousPosition) / deltaTime;
    // Blends towards the newest speed, so one uneven frame does not decide the throw: a frame of
    // 0.02 s counts for 20%, one of 0.1 s or more for all of it.
    velocity = velocity + (frameVelocity - velocity) * std::min(1.0f, deltaTime * 10.0f);
  }
  // Kept up to date outside drags too, so the first frame of a drag measures only its own
  // movement.
  previousPosition = now;
  NotifyIfMoved();
}

void ScrollView::Start() {
  if (Node* c = content.Get()) {
    previousPosition = glm::vec2(c->LocalPosition());
  }
  // Taken as already reported, so the starting position itself raises no event.
  lastNotified = NormalizedPosition();
}

void ScrollView::Bind(Binder& bind) {
  bind("content", content);
  bind.Field("horizontal", horizontal);
  bind.Field("vertical", vertical);
  bind.Field("inertia", inertia);
  bind.Field("elastic", elastic);
}

}  // namespace lk
