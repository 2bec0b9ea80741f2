#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/anim/tween.h"
#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class GameTutorial;
class Node;

// The board's side of the tutorial. It draws the soft hints that show a new player what to do (a finger
// dragging one dish onto its twin, a finger on a tile to open, a finger on the harvest button), and holds what a
// running hard tutorial asks of the board: while one runs the delete area stays shut and, when it names tiles,
// a dish may move only to those. The tutorial sets these; the board reads them.
class BoardGuide : public Component, public SingleInstance<BoardGuide> {
  LK_COMPONENT(BoardGuide)
 public:
  static constexpr float HINT_ABOVE = 50.0f;

  void Bind(Binder& bind) override;
  void OnDestroy() override;

  void ShowSoftUnlockTileTips(glm::vec2 worldPos);
  void HideSoftUnlockTileTips();
  // The finger moves from one point to the other at `speed` pixels a second, again and again.
  void PlaySoftTutorialFingerDragAnimBySpeed(glm::vec2 from, glm::vec2 to, float speed);
  void StopSoftTutorialFinger();
  void ShowSoftHarvestTips(glm::vec2 worldPos);
  void HideSoftHarvestTips();

  bool IsFingerPlaying() const;
  bool IsUnlockTipShowing() const;
  bool IsHarvestTipShowing() const;

  // A drag move to a tile outside the list is refused while a hard tutorial limits the drags.
  bool AllowsMoveTo(int tileId) const;

  bool isInHardTutorial = false;
  bool isNeedToLimitDragMergeTile = false;
  std::vector<int> canDragTileList;

 private:
  static GameTutorial* Overlay();
  void Bob(Node& node, TweenHandle& tween);

  Handle<Node> finger;
  Handle<Node> unlockTip;
  Handle<Node> harvestTip;
  TweenHandle fingerTween;
  TweenHandle unlockTween;
  TweenHandle harvestTween;
};

}  // namespace lk
