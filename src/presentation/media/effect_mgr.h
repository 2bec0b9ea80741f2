#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/util/sorting_layer_enum.h"

namespace lk {

class IHarvestCounterFx;
class Node;
struct DishInventoryData;

// Starts the short effects that reward the player: item icons flying to the top bar, diamond bursts sized by the
// amount, harvest counters, and the board's flames, merge flashes and click lights. Each effect is a pooled
// object whose own component (registered by its screen) plays it; this only picks, places and paces them.
class EffectMgr : public Component, public SingleInstance<EffectMgr> {
  LK_COMPONENT(EffectMgr)
 public:
  static constexpr float kFlyItemSpaceSeconds = 0.1f;
  static constexpr int kCoinIcons = 3;
  static constexpr int kCoinType = 0;
  static constexpr int kDiamondType = 1;
  static constexpr int kDishInTileType = 2;
  static constexpr float kChairFlashSeconds = 0.7f;
  static constexpr float kChairFlashTail = 0.5f;

  EffectMgr();
  ~EffectMgr() override;

  // Icons of an item (its item type and id) from start to target; coins always fly as three.
  void PlayItemFlyFx(int type, glm::vec2 startPos, glm::vec2 targetPos, int flyNum, int id, SortingLayerEnum layer);
  // The same to the item's place in the top bar, in either order of the id and the number of icons.
  void PlayItemFlyFx(int type, glm::vec2 startPos, int flyNum, int id, SortingLayerEnum layer);
  void PlayItemFlyFx(int type, int id, glm::vec2 startPos, int flyNum, SortingLayerEnum layer);
  void PlayCoinFlyToBar(glm::vec2 startPos, int flyNum, SortingLayerEnum layer);
  void PlayCoinFly(glm::vec2 startPos, glm::vec2 targetPos, int flyNum, SortingLayerEnum layer);
  void PlayDishFlyFx(int id, glm::vec2 startPos, int flyNum);
  // The diamond burst for `changeNum` diamonds: large from 30, medium from 6, else small.
  void PlayDiamondFlyToBar(int changeNum, std::function<void()> complete, glm::vec2 start);
  void PlayDiamondFly(int changeNum, glm::vec2 targetPos, std::function<void()> complete, glm::vec2 start);
  // A counter for a harvested dish, or more on the one already showing for it; the list form skips entries
  // without portions.
  void PlayHarvestViewRemoveFx(const std::vector<DishInventoryData>& dishInventoryDataList);
  void PlayHarvestViewRemoveFx(const DishInventoryData& dishInventoryData);
  // A flame burning on `target` for `time` seconds: a normal dish's, or the larger one of a special dish.
  Node* PlayBuildingFlameRemoveFx(Node& target, float time);
  Node* PlaySpecialDishBuildFlameRemoveFx(Node& target, float time);
  void PlayMergeRemoveFx(glm::vec2 pos);
  void PlayClickLightRemoveFx(glm::vec2 pos);
  void PlaySpecialDishInsufficientSpace(glm::vec2 pos);
  // Flashes an active object's picture for 0.7 s and calls `complete` half a second after; at once when inactive.
  void PlayChairFlashLightAnim(Node& object, std::function<void()> complete);

  std::size_t HarvestCounterCount();

  // Draws the effects above the windows; the home scene calls it when it starts.
  void ResetCamera();

  void Bind(Binder& bind) override;

 private:
  void FlyOne(int type, int id, glm::vec2 startPos, glm::vec2 targetPos, SortingLayerEnum layer);
  void PlayPointFx(const char* typeName, glm::vec2 pos);
  Node* PlayFlame(const char* typeName, Node& target, float time);

  Handle<Node> harvestViewContent;
  struct Counter {
    Handle<Component> component;
    IHarvestCounterFx* fx = nullptr;
  };
  std::vector<Counter> harvestViewRemoveFxList;
};

}  // namespace lk
