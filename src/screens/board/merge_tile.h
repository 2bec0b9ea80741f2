#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/anim/tween.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/records/enums/tile_state_enum.h"

namespace lk {

class BuildingFlameRemoveFx;
class Image;
class LocalizationText;
class MergeTileData;
class Node;
class TileData;
struct DishData;

// The view and the hand of one board tile. It draws its record by state, unlocks the tile by two taps (the
// first arms it for a second), and lets the finger lift the dish: the picture rides on the drag layer in the
// same frame as the pointer, and the drop moves, merges, swaps, parks on the belt, offers the dish for sale or
// sends it home. Every change of the tile goes through UpdateDataRefresh, so the record validates it.
class MergeTile : public Component,
                  public IPointerClickHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
  LK_COMPONENT(MergeTile)
 public:
  static constexpr glm::vec2 SPECIAL_POS_DIFF_NORMAL{61.0f, -61.0f};
  static constexpr int NORMAL_DISH_SIZE_RATE = 1;
  static constexpr int SPECIAL_DISH_SIZE_RATE = 2;
  static constexpr float CLICK_ONCE_SECONDS = 1.0f;
  static constexpr float BUILD_SCALE_NUM = 1.5f;
  static constexpr float BUILD_SCALE_TIME = 0.5f;
  static constexpr float CAN_HARVEST_SCALE_TIME = 0.5f;
  // A lifted dish grows a little under the finger.
  static constexpr float LIFT_SCALE = 1.15f;

  void Bind(Binder& bind) override;
  void OnDestroy() override;

  void InitPos(glm::vec2 pos);
  void InitData(std::shared_ptr<MergeTileData> tileData);
  void Refresh();
  void UpdateDataRefresh(TileStateEnum newState, std::shared_ptr<DishData> newDishData);
  void UpdateColorAlpha(float colorAlpha);
  bool CanPutNormalDish() const;
  bool CanPutSpecialDish(const MergeTile* fromMergeTile) const;
  // Harvests both dishes into the inventory, bounces and rings, and raises this dish one level. The caller
  // empties the other tile.
  void LevelUpByMerge(TileData& anotherTileData);
  // Builds the special dish of this head tile from its materials; the board redraws it on its next tick.
  void Build();
  // The dish picture's world position, in canvas pixels.
  glm::vec2 DragTargetWorldPos() const;
  bool IsDragging() const { return isDragging; }

  void OnPointerClick(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  const std::shared_ptr<MergeTileData>& Data() const { return data; }
  TileStateEnum State() const;
  const std::shared_ptr<DishData>& Dish() const;

 private:
  void OnDataChange(const std::shared_ptr<MergeTileData>& tile);
  void UpdatePosAndSize();
  void UpdateImage();
  void UpdateAnim();
  void RefreshNormalDishProgress(float per, int buildTime);
  void RefreshSpecialDishProgress();
  void PlayBuildAnim();
  void StopBuildAnim();
  void PlayCanHarvestAnim();
  void StopCanHarvestAnim();

  bool CanClick() const;
  bool CanDrag() const;
  bool CanMoveTo(const MergeTile& target) const;
  bool CanMergeWith(const MergeTile& target) const;
  bool CanSwapWith(const MergeTile& target) const;
  bool CanMoveToConveyor() const;
  void FollowPointer(const PointerEvent& event);
  void PutPictureBack();
  void MoveToOrigin();
  void MoveToTile(MergeTile& target);
  void MergeToTile(MergeTile& target);
  void SwapWithTile(MergeTile& target);
  void TryMoveToDeleteArea();
  void TryMoveToConveyor();
  void CoinShortage();
  void Unlock();
  void UnlockByAd();
  void PlayBuildingFlameAnim(float seconds);
  void StopBuildingFlameAnim();

  Handle<Image> bgImg;
  Handle<Image> dishImg;
  Handle<Node> watchAdUnlockLayout;
  Handle<LocalizationText> unlockLevelDescTxt;
  Handle<LocalizationText> unlockLevelNumTxt;
  Handle<LocalizationText> buyTipTxt;
  Handle<LocalizationText> unlockCoinTxt;
  Handle<Image> progressFullImg;
  Handle<Image> progressCompleteImg;
  Handle<Node> progress;
  Handle<Node> levelBadge;
  Handle<LocalizationText> levelTxt;
  // The portions a producing dish holds towards its capacity; gold once it is full.
  Handle<Node> produceBar;
  Handle<Image> produceFill;

  glm::vec2 normalTilePos{0.0f};
  glm::vec2 specialTilePos{0.0f};
  glm::vec2 srcSize{0.0f};
  TweenHandle canHarvestSeq;
  bool isPlayCanHarvestAnim = false;
  TweenHandle dishImgBuildTween;
  TweenHandle progressBuildTween;
  bool isPlayBuildAnim = false;
  Handle<BuildingFlameRemoveFx> flameFx;
  std::shared_ptr<MergeTileData> data;
  TweenHandle progressTweener;
  float speed = 0.0f;
  float lastAmount = 0.0f;
  std::size_t originSiblingIndex = 0;
  glm::vec2 diffWorldPos{0.0f};
  bool isDragging = false;
  // The dish the finger lifted; the drop acts only while the tile still holds it.
  std::shared_ptr<DishData> draggedDish;
};

}  // namespace lk
