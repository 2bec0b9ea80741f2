/*
 * Turns raw pointer input into handler calls in two stages. Press, Move, Release and Scroll check
 * positions against the canvas and append to a queue; Dispatch replays that queue in order. A
 * press picks its press, click and drag targets by hit test, and later drag and up events go to
 * those stored targets rather than to whatever lies under the pointer by then. The flag held
 * follows the queueing side and pressActive the dispatching side, so the two can differ until
 * Dispatch has run.
 */
#include "engine/input/pointer_input.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/fault.h"
#include "engine/input/collider.h"
#include "engine/render/graphic.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace lk {
namespace {

template <class I, class F>
bool SendTo(Node& node, F&& call, const char* what) {
  bool sent = false;
  // By index: a handler may add a component to the node.
  for (std::size_t i = 0; i < node.Components().size(); ++i) {  // NOLINT(modernize-loop-convert)
    Component* component = node.Components()[i].get();
    if (auto* handler = dynamic_cast<I*>(component); handler != nullptr && component->ActiveAndEnabled()) {
      sent = true;
      Fault::Guard(what, [&] { call(*handler); });
    }
  }
  return sent;
}

// Where the way from `inside` (on the canvas) to `outside` (off it) crosses the canvas's edge.
glm::vec2 EdgeBetween(glm::vec2 inside, glm::vec2 outside) {
  const glm::vec2 lo = kCanvasRect.min;
  const glm::vec2 hi = kCanvasRect.Max();
  const glm::vec2 way = outside - inside;
  // t is the share of the way that stays on the canvas; past a corner the nearer crossing wins.
  // With the right edge at 100, going from 90 to 110 gives 10 / 20 = 0.5.
  float t = 1.0f;
  for (int axis = 0; axis < 2; ++axis) {
    if (way[axis] > 0.0f && outside[axis] > hi[axis]) t = std::min(t, (hi[axis] - inside[axis]) / way[axis]);
    if (way[axis] < 0.0f && outside[axis] < lo[axis]) t = std::min(t, (lo[axis] - inside[axis]) / way[axis]);
  }
  // The clamp keeps rounding from leaving the point just off the canvas.
  return glm::clamp(inside + way * std::max(t, 0.0f), lo, hi);
}

}  // namespace

PointerInput::PointerInput(World& world) : world(world) {}

void PointerInput::Press(glm::vec2 at) {
  // A second press before the release is dropped, so queued presses and releases alternate.
  if (held || !kCanvasRect.Contains(at)) {
    return;
  }
  queue.push_back({Kind::PRESS, at, {}});
  held = true;
  last = at;
}

void PointerInput::Move(glm::vec2 at) {
  if (kCanvasRect.Contains(at)) {
    queue.push_back({Kind::MOVE, at, {}});
    last = at;
  } else if (held) {
    // Release clears held, so further moves off the canvas queue nothing until a new press.
    const glm::vec2 edge = EdgeBetween(last, at);
    queue.push_back({Kind::MOVE, edge, {}});
    Release(edge);
  }
}

void PointerInput::Release(glm::vec2 at) {
  if (!held) {
    return;
  }
  queue.push_back({Kind::RELEASE, kCanvasRect.Contains(at) ? at : EdgeBetween(last, at), {}});
  held = false;
}

void PointerInput::Scroll(glm::vec2 at, glm::vec2 delta) {
  if (kCanvasRect.Contains(at)) {
    queue.push_back({Kind::SCROLL, at, delta});
  }
}

void PointerInput::LetGo() { Release(last); }

void PointerInput::Back() { backPending = true; }

// Keys and text go to their listeners at once and don't wait for Dispatch.
void PointerInput::PressEditKey(EditKey key) {
  Fault::Guard("edit key", [&] { onEditKey.Raise(key); });
}

void PointerInput::TypeText(const std::string& utf8) {
  Fault::Guard("typed text", [&] { onText.Raise(utf8); });
}

void PointerInput::Compose(const std::string& utf8) {
  Fault::Guard("composed text", [&] { onComposition.Raise(utf8); });
}

std::vector<Node*> PointerInput::HitTestAll(glm::vec2 worldPoint) {
  order.Collect(world);
  std::vector<Node*> found;
  const auto& items = order.Items();
  const auto& clips = order.Clips();
  // Walked from last to first to get the topmost first; a negative clip index means that no clip
  // rectangle applies.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (SortingLayers::IsRoom(it->layer) || !it->graphic->RaycastTarget()) continue;
    if (it->clip >= 0 && !clips[static_cast<std::size_t>(it->clip)].Contains(worldPoint)) continue;
    if (!it->graphic->Hit(worldPoint)) continue;
    Node* node = &it->graphic->GetNode();
    // A node with several graphics is listed once, at the place of its topmost hit.
    if (std::find(found.begin(), found.end(), node) == found.end()) found.push_back(node);
  }
  return found;
}

std::vector<Collider*> PointerInput::HitColliders(glm::vec2 worldPoint) {
  std::vector<std::pair<float, Collider*>> found;
  std::vector<Node*> stack{&world.SceneRoot(), &world.PersistentRoot()};
  while (!stack.empty()) {
    Node* node = stack.back();
    stack.pop_back();
    // Skipping a node here skips its whole subtree, since its children are pushed further down.
    if (!node->ActiveInHierarchy() || node->DestroyQueued()) continue;
    if (auto* collider = node->GetComponent<Collider>();
        collider != nullptr && collider->Enabled() && collider->Hit(worldPoint)) {
      found.emplace_back(node->WorldPosition().z, collider);
    }
    for (auto it = node->Children().rbegin(); it != node->Children().rend(); ++it) stack.push_back(it->get());
  }
  // The stable sort keeps the walk's order for equal z: a parent before its children, earlier
  // siblings first, and the persistent root's nodes before the scene's, because that root was
  // pushed last.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Collider*> result;
  result.reserve(found.size());
  for (const auto& [z, collider] : found) result.push_back(collider);
  return result;
}

Node* PointerInput::HitTop(glm::vec2 worldPoint) {
  hits = HitTestAll(worldPoint);
  if (!hits.empty()) {
    return hits.front();
  }
  // Colliders are searched only when no interface graphic was hit, so a graphic beats them
  // whatever their z.
  const std::vector<Collider*> colliders = HitColliders(worldPoint);
  return colliders.empty() ? nullptr : &colliders.front()->GetNode();
}

bool PointerInput::SendDown(Node& node, PointerEvent& e) {
  return SendTo<IPointerDownHandler>(
      node, [&](auto& h) { h.OnPointerDown(e); }, "pointer down");
}
bool PointerInput::SendUp(Node& node, PointerEvent& e) {
  return SendTo<IPointerUpHandler>(
      node, [&](auto& h) { h.OnPointerUp(e); }, "pointer up");
}
bool PointerInput::SendClick(Node& node, PointerEvent& e) {
  return SendTo<IPointerClickHandler>(
      node, [&](auto& h) { h.OnPointerClick(e); }, "pointer click");
}
bool PointerInput::SendBeginDrag(Node& node, PointerEvent& e) {
  return SendTo<IBeginDragHandler>(
      node, [&](auto& h) { h.OnBeginDrag(e); }, "begin drag");
}
bool PointerInput::SendDrag(Node& node, PointerEvent& e) {
  return SendTo<IDragHandler>(
      node, [&](auto& h) { h.OnDrag(e); }, "drag");
}
bool PointerInput::SendEndDrag(Node& node, PointerEvent& e) {
  return SendTo<IEndDragHandler>(
      node, [&](auto& h) { h.OnEndDrag(e); }, "end drag");
}
bool PointerInput::SendScroll(Node& node, PointerEvent& e) {
  return SendTo<IScrollHandler>(
      node, [&](auto& h) { h.OnScroll(e); }, "scroll");
}

void PointerInput::DoPress(glm::vec2 at) {
  position = at;
  reported = at;
  event = PointerEvent{};
  event.position = at;
  event.pressPosition = at;
  pressActive = true;
  Node* top = HitTop(at);
  // Listeners run before the press is delivered and may remove the node, so it is read back
  // through a handle.
  Handle<Node> topHandle = top;
  Fault::Guard("press listeners", [&] { onPress.Raise(top); });
  top = topHandle.Get();
  if (top == nullptr) {
    return;
  }
  if (Node* target = HandlerOf<IPointerDownHandler>(top)) {
    event.pressTarget = target;
    SendDown(*target, event);
  }
  clickTarget = HandlerOf<IPointerClickHandler>(top);
  // Without a down handler the click target stands in, so that node is still offered the pointer
  // up.
  if (!event.pressTarget) {
    event.pressTarget = clickTarget;
  }
  Node* dragNode = HandlerOf<IDragHandler>(top);
  // A node with just a begin-drag handler is chosen only if nothing from the hit node upwards
  // takes drags.
  if (dragNode == nullptr) dragNode = HandlerOf<IBeginDragHandler>(top);
  event.dragTarget = dragNode;
}

void PointerInput::ReportMove() {
  if (!pressActive || position == reported) {
    return;
  }
  // The reported position moves on even below the threshold, so the first drag carries the last
  // step alone. Press at x = 0, then frames at 6 and 14: 6 is under 10 and returns, 14 begins the
  // drag with a delta of 8.
  event.delta = position - reported;
  event.position = position;
  reported = position;
  if (!event.dragging) {
    // Without a drag target the press can still end as a click, however far the pointer travels.
    if (!event.dragTarget || glm::length(position - event.pressPosition) < kDragThreshold) {
      return;
    }
    event.dragging = true;
    event.eligibleForClick = false;
    if (Node* target = event.dragTarget.Get()) {
      SendBeginDrag(*target, event);
    }
  }
  if (Node* target = event.dragTarget.Get()) {
    SendDrag(*target, event);
  }
}

void PointerInput::DoRelease(glm::vec2 at) {
  position = at;
  // The last movement is reported first, so a drag gets its final step, or even begins, before the
  // up and end-drag calls.
  ReportMove();
  if (!pressActive) {
    return;
  }
  pressActive = false;
  event.position = at;
  if (Node* target = event.pressTarget.Get()) {
    SendUp(*target, event);
  }
  if (event.dragging) {
    if (Node* target = event.dragTarget.Get()) {
      SendEndDrag(*target, event);
    }
    event.dragging = false;
    return;
  }
  Node* clicked = clickTarget.Get();
  if (clicked != nullptr && event.eligibleForClick) {
    Node* top = HitTop(at);
    // The release must lead up to the same click node as the press did, though the exact node hit
    // may differ.
    if (top != nullptr && HandlerOf<IPointerClickHandler>(top) == clicked) {
      SendClick(*clicked, event);
    }
  }
  clickTarget.Reset();
}

void PointerInput::Dispatch() {
  // Several Back calls before one Dispatch raise onBack once, and the flag lasts until the next
  // Dispatch.
  backThisFrame = backPending;
  backPending = false;
  if (backThisFrame) {
    Fault::Guard("back key", [&] { onBack.Raise(); });
  }
  // Handlers may queue more input (playtest does not, but a test might); take the queue as it stands.
  std::vector<Raw> pending;
  pending.swap(queue);
  for (const Raw& raw : pending) {
    switch (raw.kind) {
      case Kind::PRESS: DoPress(raw.position); break;
      // A move just overwrites the position; ReportMove later sends the whole distance as one
      // step.
      case Kind::MOVE: position = raw.position; break;
      case Kind::RELEASE: DoRelease(raw.position); break;
      case Kind::SCROLL: {
        // The drag catches up before the wheel is handled, and the wheel gets an event of its own
        // so that the press's event stays as it was.
        ReportMove();
        PointerEvent scroll;
        scroll.position = raw.position;
        scroll.scrollDelta = raw.delta;
        if (Node* top = HitTop(raw.position)) {
          if (Node* target = HandlerOf<IScrollHandler>(top)) SendScroll(*target, scroll);
        }
        break;
      }
    }
  }
  ReportMove();
  pending.clear();
  if (queue.empty()) {
    queue.swap(pending);  // keep the capacity, so a quiet frame allocates nothing
  }
}

}  // namespace lk
