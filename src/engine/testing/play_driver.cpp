/*
 * Turns scripted steps into pointer and text input followed by whole frames. Find and PointOf
 * resolve a target to a node or a point, which the caller hands to Tap or Drag; these feed the
 * engine's input and let Frames move the clock and run the engine. Targets and the Ui listing
 * measure from the canvas's top left with y downwards, while input and nodes use world coordinates
 * centred on the canvas with y upwards, so ParsePoint and Ui convert between the two.
 */
#include "engine/testing/play_driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/time_source.h"
#include "engine/input/pointer_event.h"
#include "engine/input/pointer_input.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/canvas.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/widgets/input_field.h"

namespace lk {
namespace {

// Frames a tap stays pressed: 3 at 1/60 s each, or 0.05 s.
constexpr int kTapFrames = 3;

bool Matches(const Node& node, std::string_view name) { return node.Name() == name || node.HasComponentNamed(name); }

// Visible nodes below `root` that match, in tree order.
void Collect(Node& root, std::string_view name, std::vector<Node*>& out) {
  for (const auto& child : root.Children()) {
    // Skipping the child skips its whole subtree too, so nothing below a hidden or dying node can
    // match.
    if (!child->ActiveInHierarchy() || child->DestroyQueued()) continue;
    if (Matches(*child, name)) out.push_back(child.get());
    Collect(*child, name, out);
  }
}

// On a canvas of, say, 1000 by 600, "100,50" becomes (-400, 250). On failure `out` is left alone
// and the caller may treat the text as a name.
bool ParsePoint(std::string_view text, glm::vec2& out) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  float x = 0.0f;
  float y = 0.0f;
  const auto a = std::from_chars(text.data(), text.data() + comma, x);
  const auto b = std::from_chars(text.data() + comma + 1, text.data() + text.size(), y);
  // Both numbers must use up all of their text. "12px,5" stops early at the p, and "10, 20" fails
  // because from_chars does not skip spaces.
  if (a.ec != std::errc() || b.ec != std::errc() || a.ptr != text.data() + comma ||
      b.ptr != text.data() + text.size()) {
    return false;
  }
  out = {x - kCanvasSize.x * 0.5f, kCanvasSize.y * 0.5f - y};
  return true;
}

}  // namespace

// Both are kept by reference and must outlive the driver.
PlayDriver::PlayDriver(Engine& engine, ManualTimeSource& time) : engine(engine), time(time) {}

void PlayDriver::Frames(int count, bool draw) {
  for (int i = 0; i < count; ++i) {
    // The clock moves before the frame, so the frame already sees the new time. A count of zero or
    // less runs nothing.
    time.Advance(kFrame);
    engine.RunFrame(kFrame, draw);
    if (betweenFrames) betweenFrames();
  }
}

// Rounds to the nearest frame: 0.1 s runs 6, while 0.005 s is 0.3 of a frame and runs none.
void PlayDriver::Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

bool PlayDriver::Until(std::string_view target, double seconds) {
  const int limit = static_cast<int>(std::lround(seconds / kFrame));
  // The target is looked for before each frame, so one already visible costs no time, and once
  // more after the last. With 0 seconds a single frame still runs.
  for (int i = 0; i <= limit; ++i) {
    if (Find(target) != nullptr) return true;
    Frames(1);
  }
  return Find(target) != nullptr;
}

// Narrows a scope part by part. For "Shop/Row[1]/Buy" it goes from the two roots to every visible
// Shop, then to the second Row inside any of them, then returns the first Buy in that row. The
// scene root comes first, so its matches precede persistent ones. An empty target gives null.
Node* PlayDriver::Find(std::string_view target) const {
  std::vector<Node*> scope{&engine.GetWorld().SceneRoot(), &engine.GetWorld().PersistentRoot()};
  while (!target.empty()) {
    const std::size_t slash = target.find('/');
    std::string_view part = target.substr(0, slash);
    target = slash == std::string_view::npos ? std::string_view() : target.substr(slash + 1);
    std::size_t index = 0;
    bool indexed = false;
    if (const std::size_t open = part.find('['); open != std::string_view::npos) {
      if (part.back() != ']') throw std::invalid_argument("malformed target " + std::string(part));
      // The text between the brackets: in "Row[2]" the bracket is at 3 and the size is 6, leaving
      // 6 - 3 - 2 = 1 character. Empty brackets or a negative index throw.
      const std::string_view number = part.substr(open + 1, part.size() - open - 2);
      if (std::from_chars(number.data(), number.data() + number.size(), index).ec != std::errc()) {
        throw std::invalid_argument("malformed target " + std::string(part));
      }
      part = part.substr(0, open);
      indexed = true;
    }
    // A bare part takes every match inside any node of the scope, in tree order; an index picks one of them.
    // A scope node inside an earlier one adds nothing the earlier one did not.
    std::vector<Node*> found;
    for (std::size_t i = 0; i < scope.size(); ++i) {
      // Looking at earlier entries is enough, because tree order puts an outer node ahead of those
      // inside it. Searching both would list shared descendants twice and shift the indices.
      const bool inner = std::any_of(scope.begin(), scope.begin() + static_cast<std::ptrdiff_t>(i),
                                     [&](const Node* outer) { return outer->IsAncestorOf(*scope[i]); });
      if (!inner) Collect(*scope[i], part, found);
    }
    if (!indexed) {
      if (found.empty()) return nullptr;
      if (target.empty()) return found.front();
      scope = std::move(found);
      continue;
    }
    // Too few matches is not an error, so Until can wait for a list to fill up.
    if (index >= found.size()) return nullptr;
    if (target.empty()) return found[index];
    scope = {found[index]};
  }
  return nullptr;
}

glm::vec2 PlayDriver::PointOf(std::string_view target) const {
  glm::vec2 point;
  // Text that parses as a point is never looked up as a name.
  if (ParsePoint(target, point)) return point;
  Node* node = Find(target);
  if (node == nullptr) throw std::invalid_argument("nothing visible is named " + std::string(target));
  return node->LocalToWorld(node->LocalRect().Center());
}

void PlayDriver::Tap(glm::vec2 world) {
  PointerInput& input = engine.Input();
  input.Move(world);
  input.Press(world);
  Frames(kTapFrames);
  input.Release(world);
  // Gives the game a frame to react to the release before the caller goes on.
  Frames(1);
}

void PlayDriver::Drag(glm::vec2 from, glm::vec2 to, double seconds) {
  PointerInput& input = engine.Input();
  input.Move(from);
  input.Press(from);
  Frames(1);
  // At least one step, so even a drag of 0 seconds moves to its end before releasing. 0.5 s makes
  // 30 steps, and 32 frames with the one after the press and the one after the release.
  const int steps = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
  for (int i = 1; i <= steps; ++i) {
    input.Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Frames(1);
  }
  input.Release(to);
  Frames(1);
}

bool PlayDriver::Type(const std::string& text) {
  if (InputField::FocusedField() == nullptr) return false;
  engine.Input().TypeText(text);
  Frames(1);
  return true;
}

void PlayDriver::Back() {
  engine.Input().Back();
  Frames(1);
}

void PlayDriver::Away(double seconds) {
  engine.SetPaused(true);
  // One frame runs paused before the jump, and the jump itself runs no frames, so the game meets
  // the lost time all at once on resuming.
  Frames(1);
  time.Advance(seconds);
  engine.SetPaused(false);
  Frames(1);
}

std::vector<PlayDriver::UiNode> PlayDriver::Ui() const {
  std::vector<UiNode> nodes;
  nodes.reserve(engine.GetWorld().NodeCount());
  // Each node's path is its parent's and its own name, built on the way down rather than walked up for every node.
  std::vector<std::pair<Node*, std::string>> stack;
  // The stack hands out the last entry first, so the scene is listed in full before the persistent
  // tree, as in Find.
  for (Node* root : {&engine.GetWorld().PersistentRoot(), &engine.GetWorld().SceneRoot()}) stack.emplace_back(root, "");
  while (!stack.empty()) {
    auto [node, path] = std::move(stack.back());
    stack.pop_back();
    // Pushed in reverse so that the first child is popped first, which gives tree order. Children
    // of a root start a path with their bare name, so the root's name appears in no path.
    for (auto it = node->Children().rbegin(); it != node->Children().rend(); ++it) {
      if ((*it)->ActiveInHierarchy() && !(*it)->DestroyQueued()) {
        stack.emplace_back(it->get(), node->Parent() == nullptr ? (*it)->Name() : path + "/" + (*it)->Name());
      }
    }
    if (node->Parent() == nullptr) continue;
    UiNode entry;
    entry.path = std::move(path);
    for (const auto& component : node->Components()) entry.components.emplace_back(component->TypeName());
    const Rect world = node->WorldRect();
    // The top edge is the largest y in world space. On a 1000 by 600 canvas, a rect with min
    // (-400, 200) and size (100, 50) gets its corner at (100, 50).
    entry.rect = Rect{{world.min.x + kCanvasSize.x * 0.5f, kCanvasSize.y * 0.5f - world.Max().y}, world.size};
    if (auto* label = node->GetComponent<Label>()) entry.text = label->Text();
    if (auto* image = node->GetComponent<Image>(); image != nullptr && !image->SpriteName().empty()) {
      entry.sprite = image->SpriteName();
    }
    // Counts only a node that is its own handler, not one for which HandlerOf returns a different
    // node.
    entry.tappable = PointerInput::HandlerOf<IPointerClickHandler>(node) == node ||
                     PointerInput::HandlerOf<IPointerDownHandler>(node) == node;
    nodes.push_back(std::move(entry));
  }
  return nodes;
}

bool PlayDriver::Shot(const std::filesystem::path& file) {
  Renderer* renderer = engine.GetRenderer();
  if (renderer == nullptr) return false;
  return renderer->Shot(engine.GetWorld(), file);
}

}  // namespace lk
