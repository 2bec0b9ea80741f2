#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "presentation/ui/drag_interfaces.h"
#include "presentation/ui/item_render.h"
#include "presentation/ui/scroll_list.h"
#include "rules/records/enums/tile_state_enum.h"

namespace lk {

class Button;
class ConveyorTileData;
class Image;
class LocalizationText;
class Node;
struct DishConfig;
struct DishData;

// The belt's scrolling row of tiles. Its dishes always stand packed and sorted on its first entries, and at most
// one tile at a time offers itself for unlocking.
class ConveyorScrollList : public ScrollListHorizontal<std::shared_ptr<ConveyorTileData>>,
                           public SingleInstance<ConveyorScrollList> {
  LK_COMPONENT(ConveyorScrollList)
 public:
  static constexpr int ITEM_SIZE = 124;

  void Init();
  void OnDestroy() override;
  void Add(const std::shared_ptr<ConveyorTileData>& tile);
  void SetFirstTileCanUnlock(int level);
  void Reorder();
  bool RemoveDish(const DishConfig& dishConfig, int level);
  void DoHarvestAnim();
  int FindIndexOfDishData(const std::shared_ptr<DishData>& dish) const;
  void ScrollTo(const std::shared_ptr<DishData>& dish);
  std::shared_ptr<ConveyorTileData> FindEmptyTileForDish() const;
  bool IsDragging() const { return isDragging; }
  void SetDragging(bool value) { isDragging = value; }

 private:
  void InitTile();
  void OnDishLevelUp(const std::shared_ptr<DishData>& dish);

  bool hasInit = false;
  bool isDragging = false;
};

// One belt tile: its background and dish by state, the two-tap unlock, and the dish lifted off the belt by an
// upward drag (a sideways drag scrolls the belt instead).
class ConveyorTileRender : public ItemRender<std::shared_ptr<ConveyorTileData>>,
                           public IPointerClickHandler,
                           public IHorizontalBeginDrag,
                           public IHorizontalDrag,
                           public IHorizontalEndDrag,
                           public IVerticalBeginDrag,
                           public IVerticalDrag,
                           public IVerticalEndDrag {
  LK_COMPONENT(ConveyorTileRender)
 public:
  void Bind(Binder& bind) override;
  void OnDestroy() override;
  void UpdateData(const std::shared_ptr<ConveyorTileData>& value, glm::vec2 pos) override;
  void UpdateData(const std::shared_ptr<ConveyorTileData>& value) override;
  void Remove() override;
  void UpdateImg();

  void OnPointerClick(PointerEvent& event) override;
  void OnHorizontalBeginDrag(DragPos& pos) override;
  void OnHorizontalDrag(DragPos& pos) override;
  void OnHorizontalEndDrag(DragPos& pos) override;
  void OnVerticalBeginDrag(DragPos& pos) override;
  void OnVerticalDrag(DragPos& pos) override;
  void OnVerticalEndDrag(DragPos& pos) override;

 private:
  void Listen(const std::shared_ptr<ConveyorTileData>& tile);
  void StopListening();
  void UpdatePos();
  void MoveToOrigin();
  void AfterDishLeft();
  ScrollListBase* List() const;

  Handle<Image> bgImg;
  Handle<Image> dishImg;
  Handle<LocalizationText> unlockLevelDescTxt;
  Handle<LocalizationText> unlockLevelNumTxt;
  Handle<LocalizationText> buyTipTxt;
  Handle<LocalizationText> unlockCoinTxt;
  Handle<LocalizationText> idTxt;
  Handle<Node> levelBadge;
  Handle<LocalizationText> levelTxt;
  std::shared_ptr<ConveyorTileData> listened;
  std::size_t originSiblingIndex = 0;
  glm::vec2 diffWorldPos{0.0f};
  bool isDragging = false;
};

// The belt: hidden behind its unlock button below level 7, then a scrolling row of tiles that dishes are parked
// on from the board and dragged back from.
class ConveyorTileMgr : public Component, public SingleInstance<ConveyorTileMgr> {
  LK_COMPONENT(ConveyorTileMgr)
 public:
  static constexpr int UNLOCK_LEVEL = 7;
  static constexpr float AREA_HALF_WIDTH = 375.0f;
  static constexpr float AREA_HALF_HEIGHT = 62.5f;

  void Bind(Binder& bind) override;
  void Awake() override;
  void OnDestroy() override;
  void Init();
  void ShowScrollList();
  void HideScrollList();
  bool IsUnlock() const;
  bool IsWorldPosOnConveyorArea(glm::vec2 worldPos) const;
  bool AddDish(TileStateEnum state, const std::shared_ptr<DishData>& dishData);
  bool RemoveDish(const DishConfig& dishConfig, int level);
  void DoHarvestAnim();
  void CheckCanUnlock();
  // The belt shows from its unlock level on; below it, the button that tells when it comes.
  void ShowByLevel(int level);
  static bool CanUnlock(int level);
  Button* GetUnlockButton() const { return unlockButton.Get(); }

 private:
  void OnLevelChange(int curLevel);

  Handle<Node> scrollListRectTransform;
  Handle<Node> unlockButtonTransform;
  Handle<Button> unlockButton;
  Handle<LocalizationText> unlockBtnText;
  Handle<ConveyorScrollList> scrollList;
};

}  // namespace lk
