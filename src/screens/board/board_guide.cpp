/*
 * Passes each soft-hint request from the board on to the GameTutorial instance, widening the
 * board's 2D points to 3D with a z of 0. The instance is looked up again on every call, so the
 * guide keeps no pointer that could go stale and holds no state of its own.
 */
#include "screens/board/board_guide.h"

#include <glm/vec3.hpp>

#include "engine/scene/component_registry.h"
#include "screens/tutorial/game_tutorial.h"

namespace lk {

LK_REGISTER_COMPONENT(BoardGuide);

GameTutorial* BoardGuide::Overlay() { return GameTutorial::instance; }

void BoardGuide::ShowSoftUnlockTileTips(glm::vec2 worldPos) {
  if (GameTutorial* overlay = Overlay()) overlay->ShowSoftUnlockTileTips(glm::vec3(worldPos, 0.0f));
}

void BoardGuide::HideSoftUnlockTileTips() {
  if (GameTutorial* overlay = Overlay()) overlay->HideSoftUnlockTileTips();
}

void BoardGuide::PlaySoftTutorialFingerDragAnimBySpeed(glm::vec2 from, glm::vec2 to, float speed) {
  if (GameTutorial* overlay = Overlay()) {
    overlay->PlaySoftTutorialFingerDragAnimBySpeed(glm::vec3(from, 0.0f), glm::vec3(to, 0.0f), speed);
  }
}

void BoardGuide::StopSoftTutorialFinger() {
  if (GameTutorial* overlay = Overlay()) overlay->StopSoftTutorialFinger();
}

void BoardGuide::ShowSoftHarvestTips(glm::vec2 worldPos) {
  if (GameTutorial* overlay = Overlay()) overlay->ShowSoftHarvestTips(glm::vec3(worldPos, 0.0f));
}

void BoardGuide::HideSoftHarvestTips() {
  if (GameTutorial* overlay = Overlay()) overlay->HideSoftHarvestTips();
}

// Having no overlay counts as having no finger, so a caller can ask at any time without checking
// for the overlay first.
bool BoardGuide::IsFingerPlaying() const {
  const GameTutorial* overlay = Overlay();
  return overlay != nullptr && overlay->SoftFingerPlaying();
}

}  // namespace lk
