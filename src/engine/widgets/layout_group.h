#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/scheduler.h"
#include "engine/scene/component.h"

namespace lk {

// Places the active children of its node one after another, or in a grid, inside its padding, so that
// templates need no coordinates for rows of things. It lays out again at the end of a frame in which a child
// came, went or changed size, and at once when asked (Rebuild). With `fit` the node takes the size of what
// it holds along the direction of the layout.
class LayoutGroup : public Component {
 public:
  enum class Direction { HORIZONTAL, VERTICAL, GRID };

  explicit LayoutGroup(Direction direction) : direction(direction) { WantUpdates(LATE_UPDATE); }

  void Rebuild();
  // Lays out again after `seconds` of game time, once rows that are still arriving have settled; asking again
  // before then moves it later. The wait dies with the layout.
  void RebuildAfter(double seconds);
  void SetSpacing(glm::vec2 value) {
    spacing = value;
    dirty = true;
  }
  glm::vec2 Spacing() const { return spacing; }
  void SetCellSize(glm::vec2 value) {
    cellSize = value;
    dirty = true;
  }
  glm::vec2 CellSize() const { return cellSize; }
  // Grid: cells to a row; 0 fits as many as the width allows.
  void SetColumns(int value) {
    columns = value;
    dirty = true;
  }
  int Columns() const { return columns; }

  void Bind(Binder& bind) override;
  void Start() override { Rebuild(); }
  void LateUpdate(float) override;
  void OnChildrenChanged() override { dirty = true; }
  void OnRectChanged() override { dirty = true; }

 private:
  void LayLine(int axis);
  void LayGrid();

  Direction direction;
  glm::vec4 padding{0.0f};  // left, right, top, bottom
  glm::vec2 spacing{0.0f};
  glm::vec2 cellSize{100.0f};
  glm::vec2 align{0.5f, 1.0f};  // where the children gather: x from the left, y from the bottom
  int columns = 0;              // grid: 0 fits as many as the width allows
  bool fit = false;
  bool dirty = true;
  bool building = false;
  TaskId pendingRebuild = 0;
};

// Children from left to right.
class HorizontalLayout : public LayoutGroup {
  LK_COMPONENT(HorizontalLayout)
 public:
  HorizontalLayout() : LayoutGroup(Direction::HORIZONTAL) {}
};

// Children from top to bottom.
class VerticalLayout : public LayoutGroup {
  LK_COMPONENT(VerticalLayout)
 public:
  VerticalLayout() : LayoutGroup(Direction::VERTICAL) {}
};

// Children in cells of one size, row by row from the top left.
class GridLayout : public LayoutGroup {
  LK_COMPONENT(GridLayout)
 public:
  GridLayout() : LayoutGroup(Direction::GRID) {}
};

}  // namespace lk
