/*
 * Arranges the active children of a node in a line or a grid. Setters and change hooks only mark
 * the layout dirty, so LateUpdate gathers many changes into one Rebuild; Start and the delayed
 * task call Rebuild directly. Rebuild hands lines to LayLine, which works on either axis by index,
 * and grids to LayGrid. Both fit the node first if asked, then read its rectangle and place the
 * children through PlaceChild.
 */
#include "engine/widgets/layout_group.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/scene/binder.h"
#include "engine/scene/canvas.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace lk {

LK_REGISTER_COMPONENT(HorizontalLayout);
LK_REGISTER_COMPONENT(VerticalLayout);
LK_REGISTER_COMPONENT(GridLayout);
LK_REGISTER_TAG("hbox", {"HorizontalLayout"});
LK_REGISTER_TAG("vbox", {"VerticalLayout"});
LK_REGISTER_TAG("grid", {"GridLayout"});

namespace {

// Puts a child's rectangle with its lower-left corner at `corner` of the parent's rectangle.
void PlaceChild(Node& parent, Node& child, glm::vec2 corner) {
  const Rect parentRect = parent.LocalRect();
  // Set before the size is read, so the size used below is the one the child has with centred
  // anchors.
  child.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  const glm::vec2 size = child.Size();
  // The position belongs to the pivot, not the corner: corner (10, 20), size (100, 40) and a
  // centred pivot give (60, 40).
  const glm::vec2 pivotPoint = corner + child.Pivot() * size;
  // With centred anchors the position is an offset from the parent's centre.
  child.SetLocalPosition(glm::vec3(pivotPoint - parentRect.Center(), child.LocalPosition().z));
}

// Gives the node `length` along one axis and keeps the other. A stretched axis holds what it adds to the parent's
// span, not the whole length, so the fitted node does not grow by the parent's size each time.
void FitAxis(Node& node, int axis, float length) {
  const glm::vec2 span = node.AnchorMax() - node.AnchorMin();
  const glm::vec2 parentSize = node.Parent() != nullptr ? node.Parent()->Size() : kCanvasSize;
  glm::vec2 added = node.Size() - parentSize * span;
  // Under a parent 800 wide, a length of 300 is stored as -500 on a fully stretched axis and as
  // 300 on an unstretched one.
  added[axis] = length - parentSize[axis] * span[axis];
  node.SetSize(added);
}

}  // namespace

void LayoutGroup::LateUpdate(float) {
  if (dirty) {
    Rebuild();
  }
}

void LayoutGroup::RebuildAfter(double seconds) {
  Scheduler& scheduler = Engine::Get().GetScheduler();
  // Cancelling the earlier task keeps at most one waiting, which is how asking again moves the
  // rebuild later.
  if (pendingRebuild != 0) {
    scheduler.Cancel(pendingRebuild);
  }
  pendingRebuild = scheduler.Delay(*this, seconds, [this] {
    // Cleared first, so that a later request does not cancel a task that has already run.
    pendingRebuild = 0;
    Rebuild();
  });
}

void LayoutGroup::Rebuild() {
  // Moving and sizing nodes below can lead back here through the change hooks; the flag stops that
  // recursion.
  if (building) {
    return;
  }
  building = true;
  if (direction == Direction::GRID) {
    LayGrid();
  } else {
    LayLine(direction == Direction::HORIZONTAL ? 0 : 1);
  }
  // Cleared after the work, so marks left by the layout's own moves do not cause another pass next
  // frame.
  dirty = false;
  building = false;
}

void LayoutGroup::LayLine(int axis) {
  Node& node = GetNode();
  float total = 0.0f;
  int count = 0;
  for (const auto& child : node.Children()) {
    if (!child->ActiveSelf()) continue;
    total += child->Size()[axis];
    ++count;
  }
  // Gaps lie only between children: widths 50, 30 and 20 with a spacing of 10 make 120.
  if (count > 1) total += spacing[axis] * static_cast<float>(count - 1);
  const float padStart = axis == 0 ? padding.x : padding.z;  // left, or top
  const float padEnd = axis == 0 ? padding.y : padding.w;
  // Must come before the rectangle is read. A fitted line has no space left over, so alignment
  // along it has no effect.
  if (fit) {
    FitAxis(node, axis, total + padStart + padEnd);
  }
  const Rect rect = node.LocalRect();
  const float inner = rect.size[axis] - padStart - padEnd;
  // align.y counts from the bottom but a column runs from the top, so it is flipped: 1 (top) gives
  // 0.
  const float alignAlong = axis == 0 ? align.x : 1.0f - align.y;  // 0: start (left or top)
  // With 200 inside and 120 of children, centring starts 40 past the padding. Children that
  // overflow make this share negative, so a centred line spills over both ends.
  float at = padStart + (inner - total) * alignAlong;
  for (const auto& child : node.Children()) {
    if (!child->ActiveSelf()) continue;
    const glm::vec2 size = child->Size();
    glm::vec2 corner;
    if (axis == 0) {
      const float innerH = rect.size.y - padding.z - padding.w;
      corner = {rect.min.x + at, rect.min.y + padding.w + (innerH - size.y) * align.y};
    } else {
      const float innerW = rect.size.x - padding.x - padding.y;
      // `at` runs down from the top while the corner is the lower one, so the child's height comes
      // off as well.
      corner = {rect.min.x + padding.x + (innerW - size.x) * align.x, rect.Max().y - at - size.y};
    }
    PlaceChild(node, *child, corner);
    at += size[axis] + spacing[axis];
  }
}

void LayoutGroup::LayGrid() {
  Node& node = GetNode();
  const Rect start = node.LocalRect();
  const float innerW = start.size.x - padding.x - padding.y;
  // One spacing is added because the last cell needs none after it: 320 wide with cells of 100 and
  // gaps of 10 gives 330 / 110 = 3. At least 1 is kept, as perRow is a divisor below.
  int perRow = columns > 0 ? columns
                           : std::max(1, static_cast<int>(std::floor((innerW + spacing.x) / (cellSize.x + spacing.x))));
  int count = 0;
  for (const auto& child : node.Children()) {
    if (child->ActiveSelf()) ++count;
  }
  // Rounds up: 7 children at 3 to a row make 3 rows.
  const int rows = (count + perRow - 1) / perRow;
  if (fit) {
    const float height = padding.z + padding.w + static_cast<float>(rows) * cellSize.y +
                         static_cast<float>(std::max(0, rows - 1)) * spacing.y;
    // Only the height changes, so innerW and perRow still hold, but the rectangle has to be read
    // again for its top edge.
    FitAxis(node, 1, height);
  }
  const Rect rect = node.LocalRect();
  // Fewer children than fit in a row are aligned as a block of their own width; a short last row
  // still starts at the common left edge.
  const int used = std::min(perRow, count);
  const float rowWidth = static_cast<float>(used) * cellSize.x + static_cast<float>(std::max(0, used - 1)) * spacing.x;
  const float left = rect.min.x + padding.x + (innerW - rowWidth) * align.x;
  int index = 0;
  for (const auto& child : node.Children()) {
    // Hidden children do not advance the index, so they leave no hole in the grid.
    if (!child->ActiveSelf()) continue;
    const int row = index / perRow;
    const int col = index % perRow;
    child->SetSize(cellSize);
    const glm::vec2 corner{
        left + static_cast<float>(col) * (cellSize.x + spacing.x),
        rect.Max().y - padding.z - static_cast<float>(row + 1) * cellSize.y - static_cast<float>(row) * spacing.y};
    PlaceChild(node, *child, corner);
    ++index;
  }
}

void LayoutGroup::Bind(Binder& bind) {
  if (const std::string* text = bind.Take("padding")) {
    std::istringstream in(*text);
    float v[4];
    int n = 0;
    while (n < 4 && in >> v[n]) ++n;
    if (n == 1) {
      padding = glm::vec4(v[0]);
    } else if (n == 4) {
      padding = {v[0], v[1], v[2], v[3]};
    } else {
      bind.Fail("padding is one number or four (left right top bottom): " + *text);
    }
  }
  float gap = 0.0f;
  if (bind.Field("spacing", gap)) {
    spacing = glm::vec2(gap);
  }
  bind.Field("cell", cellSize);
  bind.Field("columns", columns);
  bind.Field("fit", fit);
  if (const std::string* text = bind.Take("child-align")) {
    const std::string& a = *text;
    // Words are searched for anywhere in the value, and an axis that is not named is centred:
    // "top-left" gives (0, 1), but "left" alone gives (0, 0.5).
    align.x = a.find("left") != std::string::npos ? 0.0f : a.find("right") != std::string::npos ? 1.0f : 0.5f;
    align.y = a.find("top") != std::string::npos ? 1.0f : a.find("bottom") != std::string::npos ? 0.0f : 0.5f;
  }
}

}  // namespace lk
