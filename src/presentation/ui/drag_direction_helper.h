#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "presentation/ui/drag_helper.h"

namespace lk {

// A drag helper that decides, once the pointer has moved far enough, whether a drag goes sideways or up and down,
// and then delivers the steps only to the receivers of that direction: a belt dish scrolls the belt when dragged
// sideways and leaves it when dragged up. Each step adds its whole distance from the drag's start to the measure,
// so a slow drag decides sooner than its distance alone would say.
class DragDirectionHelper : public DragHelper, public IBeginDrag, public IDrag, public IEndDrag {
  LK_COMPONENT(DragDirectionHelper)
 public:
  using DragHelper::OnBeginDrag;
  using DragHelper::OnDrag;

  float detectX = 25.0f;
  float detectY = 15.0f;

  bool HasEnsureDirection() const { return hasEnsureDirection; }
  bool IsDragHorizontal() const { return isDragHorizontal; }
  float MoveX() const { return moveX; }
  float MoveY() const { return moveY; }

  void Bind(Binder& bind) override;
  void Awake() override;
  void OnBeginDrag(DragPos& pos) override;
  void OnDrag(DragPos& pos) override;
  void OnEndDrag(DragPos& pos) override;

 private:
  std::vector<IHorizontalBeginDrag*> horizontalBeginDrags;
  std::vector<IHorizontalDrag*> horizontalDrags;
  std::vector<IHorizontalEndDrag*> horizontalEndDrags;
  std::vector<IVerticalBeginDrag*> verticalBeginDrags;
  std::vector<IVerticalDrag*> verticalDrags;
  std::vector<IVerticalEndDrag*> verticalEndDrags;
  bool hasEnsureDirection = false;
  bool isDragHorizontal = false;
  glm::vec2 lastScreenPos{0.0f};
  float moveX = 0.0f;
  float moveY = 0.0f;
};

}  // namespace lk
