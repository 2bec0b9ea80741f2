#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class GuestDemandInfo;
class GuestDemandItem;
class Image;

// The bubble over a guest whose order waits: one picture per line, four to a row (three in the first row
// from five lines on), each ticked once the stock covers it. The tail stays over the guest's head while the
// body leans away from the table's other seat, so the two bubbles of one table do not cover each other, and
// never past the edge of the guest's room.
class GuestDemandUI : public Component {
  LK_COMPONENT(GuestDemandUI)
 public:
  static constexpr int LINE_FEED_MAX_CNT = 4;
  static constexpr int LINE_FEED_FIX_CNT = 3;
  static constexpr float OFFSET_Y = 4.5f;
  static constexpr float PADDING = 30.0f;
  static constexpr float DISH_PIC_SIZE = 50.0f;

  void Bind(Binder& bind) override;
  void OnDisable() override;

  void Init(const GuestDemandInfo* info);
  // Which way the body leans (-1 left, +1 right, 0 centred) and the world x span it must stay inside; kept
  // until the bubble goes back to its pool.
  void SetLean(int side, float minWorldX, float maxWorldX);
  void Refresh();
  void Remove();
  void InitLayer();
  // The line pictures, in line order; a line whose row is missing has none.
  const std::vector<GuestDemandItem*>& Items() const { return guestDemandItemList; }
  const GuestDemandInfo* Info() const { return guestDemandInfo; }
  Image& Background() const { return *dishDemandBackground; }

 private:
  void ReleaseItems();

  Handle<Image> dishDemandBackgroundCorner;
  Handle<Image> dishDemandBackground;
  const GuestDemandInfo* guestDemandInfo = nullptr;
  std::vector<GuestDemandItem*> guestDemandItemList;
  bool removing = false;
  int leanSide = 0;
  float leanMinX = 0.0f;
  float leanMaxX = 0.0f;
};

}  // namespace lk
