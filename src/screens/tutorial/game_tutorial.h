#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "screens/tutorial/focus_shape.h"

namespace lk {

class Armature;
class GameTutorialArrowAndTips;
class GameTutorialDragProcessLayer;
class GameTutorialTips1;
class Image;
class MergeTile;
class Node;
class TutorialBase;

// The tutorial overlay of the home scene. The scripted tutorials drive it step by step: a hole in four dark
// masks around what the player should use, a finger, tips and arrows, and input layers that block everything,
// take a tap anywhere or let only listed objects be dragged. It also carries the soft hints that help early
// players without taking over the screen. Only one hard tutorial runs at a time: one asked for meanwhile waits
// its turn and starts on the frame after the running one completes.
class GameTutorial : public Component {
  LK_COMPONENT(GameTutorial)
 public:
  static inline GameTutorial* instance = nullptr;
  // Where the overlay draws on its two layers: above the home interface, or above every window.
  static constexpr int UI_ORDER = 500;
  static constexpr int WINDOW_ORDER = 1000;
  static constexpr int MIN_FONT_SIZE = 30;
  static constexpr int MIN_FONT_SIZE_JP_KO = 25;
  static constexpr float SOFT_TIPS_RAISE = 50.0f;
  static constexpr glm::vec2 SOFT_BOTTOM_TIPS_OFFSET{-40.0f, 100.0f};

  void Bind(Binder& bind) override;
  void Awake() override;
  void OnDestroy() override;

  // -- Hard tutorials --
  // Starts a script, or queues it behind the running one and returns null.
  template <class T>
  T* StartTutorial() {
    return static_cast<T*>(
        StartTutorialWith([](auto& node) -> TutorialBase& { return node.template AddComponent<T>(); }));
  }
  TutorialBase* StartTutorialWith(std::function<TutorialBase&(Node&)> make);
  void HardTutorialComplete();
  std::size_t QueuedCount() const { return queued.size(); }

  void StartHardTutorial();
  // Positions are world pixels (the canvas's own space); sizes are canvas pixels.
  void FocusByWorldPos(glm::vec2 worldPos, glm::vec2 size, FocusShape shape);
  void FocusByAnchoredPosition(glm::vec2 pos, glm::vec2 size, FocusShape shape);
  glm::vec2 WorldPosToAnchoredPos(glm::vec2 worldPos) const;
  void HideFocus();
  void ShowTips1(glm::vec3 worldPos, const std::string& text, bool isShowClickToNext);
  void HideTips1();
  void ShowClickFinger(glm::vec3 position);
  void ShowDragFinger(glm::vec3 fromPos, glm::vec3 toPos, float duration);
  void MoveFinger(glm::vec3 pos);
  void HideFinger();
  void HideClickFinger() { HideFinger(); }
  void HideDragFinger() { HideFinger(); }
  void ShowDragRightArrowAnim(glm::vec3 worldPos);
  void HideDragRightArrowAnim();
  void ShowArrowAndTips1(glm::vec2 pos, const std::string& text);
  void ShowArrowAndTips2(glm::vec2 pos, const std::string& text);
  void HideAllArrowAndTips();
  void ShowArrowImg(glm::vec3 pos, float rotation);
  void HideArrowImg();
  void SetCanvasLayerToWindow();
  void SetCanvasLayerToUI();
  void BlockAllInput();
  void ResumeAllInput();
  void ShowEveryWhereClickLayer();
  void HideEveryWhereClickLayer();
  void ShowDrawInputLayer(std::vector<Handle<Node>> canDragTransformList);
  void HideDrawInputLayer();
  const std::vector<Handle<MergeTile>>& GetCanDragMergeTileList() const { return canDragTileList; }
  void SetDropLimit(std::vector<Handle<MergeTile>> tiles);
  // Whether the board may move a dish onto this empty tile while a tutorial limits the drops.
  bool CanDropOn(const MergeTile& tile) const;
  void OnBlackMaskClick();
  void OnEveryWhereLayerClick();

  // -- Soft hints --
  void PlaySoftTutorialFingerDragAnimBySpeed(glm::vec3 fromPos, glm::vec3 toPos, float speed);
  void PlaySoftTutorialFingerDragAnimByDuration(glm::vec3 fromPos, glm::vec3 toPos, float duration);
  void PlaySoftTutorialFingerClickAnim(glm::vec3 pos);
  void StopSoftTutorialFinger();
  bool SoftFingerPlaying() const;
  bool SoftHarvestTipsShown() const;
  bool SoftUnlockTileTipsShown() const;
  void ShowSoftHarvestTips(glm::vec3 pos);
  void HideSoftHarvestTips();
  void ShowSoftUnlockTileTips(glm::vec3 pos);
  void HideSoftUnlockTileTips();
  void SoftBottomTipsState(bool state, glm::vec2 pos);

  Event<> onMaskClickEvent;
  Event<> onEveryWhereClickEvent;
  bool isNeedToLimitDragMergeTile = false;
  bool isInHardTutorial = false;
  Handle<TutorialBase> curTutorial;

  // The parts, bound from the template.
  Handle<Node> hardTutorial;
  Handle<Node> leftMaskRt;
  Handle<Node> upMaskRt;
  Handle<Node> rightMaskRt;
  Handle<Node> downMaskRt;
  Handle<Node> focusAreaCenterRt;
  Handle<Node> focusAreaCircularImgRt;
  Handle<Node> focusAreaRoundBoxImgRt;
  Handle<Node> focusAreaRoundBox1ImgRt;
  Handle<Node> blockInputLayer;
  Handle<Node> clickEveryWhereLayer;
  Handle<GameTutorialTips1> gameTutorialTips1;
  Handle<Armature> dragRightArrowAnimator;
  Handle<Armature> hardTutorialFingerAnimator;
  Handle<GameTutorialDragProcessLayer> gameTutorialDragProcessLayer;
  Handle<Armature> softTutorialFingerAnimator;
  Handle<GameTutorialArrowAndTips> arrowAndTips1;
  Handle<GameTutorialArrowAndTips> arrowAndTips2;
  Handle<Node> arrowImg;
  Handle<Node> softTutorialContainer;
  Handle<Node> softBottomTipsTransform;
  Handle<Node> softHarvestTipsTransform;
  Handle<Node> softUnlockTipsTipsTransform;

  // What the last focus worked out, as extents that may be negative where the hole passes an edge.
  struct MaskExtents {
    glm::vec2 up{0.0f}, down{0.0f}, left{0.0f}, right{0.0f};
  };
  const MaskExtents& LastMasks() const { return lastMasks; }

 private:
  void PlaceMask(Node& mask, glm::vec2 center, glm::vec2 extent);
  void SetTips1FontSizeByLanguage();
  void HideSoftBottomTipsOnScroll();
  static void MoveFingerTo(Node& finger, glm::vec3 pos);

  std::vector<Handle<MergeTile>> canDragTileList;
  std::deque<std::function<TutorialBase&(Node&)>> queued;
  MaskExtents lastMasks;
  bool softBottomShown = false;
};

}  // namespace lk
