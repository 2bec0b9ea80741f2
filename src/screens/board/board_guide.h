#pragma once

#include <glm/vec2.hpp>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"

namespace lk {

class GameTutorial;

// The board's side of the soft hints. The board decides when a new player is shown something (a finger
// dragging one dish onto its twin, a bubble over the tile to open or over the harvest button); this only hands
// that on to the tutorial overlay, which draws every hint and hides them while a hard tutorial runs. Without an
// overlay nothing is shown.
class BoardGuide : public Component, public SingleInstance<BoardGuide> {
  LK_COMPONENT(BoardGuide)
 public:
  void ShowSoftUnlockTileTips(glm::vec2 worldPos);
  void HideSoftUnlockTileTips();
  // The finger moves from one point to the other at `speed` pixels a second, again and again.
  void PlaySoftTutorialFingerDragAnimBySpeed(glm::vec2 from, glm::vec2 to, float speed);
  void StopSoftTutorialFinger();
  void ShowSoftHarvestTips(glm::vec2 worldPos);
  void HideSoftHarvestTips();

  bool IsFingerPlaying() const;

 private:
  static GameTutorial* Overlay();
};

}  // namespace lk
