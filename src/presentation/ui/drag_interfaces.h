#pragma once

namespace lk {

struct DragPos;

// The game's own drag steps, delivered by a DragHelper to the components on its node.
class IBeginDrag {
 public:
  virtual ~IBeginDrag() = default;
  virtual void OnBeginDrag(DragPos& dragPos) = 0;
};
class IDrag {
 public:
  virtual ~IDrag() = default;
  virtual void OnDrag(DragPos& dragPos) = 0;
};
class IEndDrag {
 public:
  virtual ~IEndDrag() = default;
  virtual void OnEndDrag(DragPos& dragPos) = 0;
};

// The same once a DragDirectionHelper has decided whether the drag goes sideways or up and down.
class IHorizontalBeginDrag {
 public:
  virtual ~IHorizontalBeginDrag() = default;
  virtual void OnHorizontalBeginDrag(DragPos& dragPos) = 0;
};
class IHorizontalDrag {
 public:
  virtual ~IHorizontalDrag() = default;
  virtual void OnHorizontalDrag(DragPos& dragPos) = 0;
};
class IHorizontalEndDrag {
 public:
  virtual ~IHorizontalEndDrag() = default;
  virtual void OnHorizontalEndDrag(DragPos& dragPos) = 0;
};
class IVerticalBeginDrag {
 public:
  virtual ~IVerticalBeginDrag() = default;
  virtual void OnVerticalBeginDrag(DragPos& dragPos) = 0;
};
class IVerticalDrag {
 public:
  virtual ~IVerticalDrag() = default;
  virtual void OnVerticalDrag(DragPos& dragPos) = 0;
};
class IVerticalEndDrag {
 public:
  virtual ~IVerticalEndDrag() = default;
  virtual void OnVerticalEndDrag(DragPos& dragPos) = 0;
};

}  // namespace lk
