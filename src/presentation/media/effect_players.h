#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/events/event.h"
#include "foundation/util/sorting_layer_enum.h"

namespace lk {

class Node;
struct DishInventoryData;

// What the effect manager asks of the pooled effects that the board and the dining room register: each effect
// component implements the one it plays. Positions are world pixels.

// An icon of an item that flies from where it was earned to its place in the top bar.
class IItemFlyFx {
 public:
  virtual ~IItemFlyFx() = default;
  virtual void PlayFly(int itemType, int id, glm::vec2 startPos, glm::vec2 targetPos, SortingLayerEnum layer) = 0;
};

// A burst of diamonds towards a point; `complete` (may be empty) runs at its end.
class IDiamondBurstFx {
 public:
  virtual ~IDiamondBurstFx() = default;
  virtual void PlayBurst(int amount, glm::vec2 startPos, glm::vec2 targetPos, std::function<void()> complete) = 0;
};

// A one-shot effect at a point: a merge flash, a click light, the no-room mark.
class IPointFx {
 public:
  virtual ~IPointFx() = default;
  virtual void PlayAt(glm::vec2 pos) = 0;
};

// A flame that burns on its parent for a while.
class IFlameFx {
 public:
  virtual ~IFlameFx() = default;
  virtual void PlayFor(float seconds) = 0;
};

// A harvest counter above the harvest area, one per dish, that adds further harvests while it shows and tells
// when it goes.
class IHarvestCounterFx {
 public:
  virtual ~IHarvestCounterFx() = default;
  // Shows the harvested portions of one dish; a record without portions takes the counter away at once.
  virtual void Play(const DishInventoryData& dishInventoryData) = 0;
  virtual void AddDishNum(int count) = 0;
  virtual int DishId() const = 0;
  Event<> onRemove;
};

}  // namespace lk
