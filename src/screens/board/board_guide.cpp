#include "screens/board/board_guide.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/anim/tweens.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "screens/tutorial/game_tutorial.h"

namespace lk {

LK_REGISTER_COMPONENT(BoardGuide);

void BoardGuide::Bind(Binder& bind) {
  bind("finger", finger);
  bind("unlockTip", unlockTip);
  bind("harvestTip", harvestTip);
}

void BoardGuide::OnDestroy() {
  fingerTween.Kill();
  unlockTween.Kill();
  harvestTween.Kill();
}

// The home scene's tutorial overlay carries the soft hints when it is there, so that the board's hints and the
// overlay's own show as one finger and one bubble of each kind; the board draws its own only without it.
GameTutorial* BoardGuide::Overlay() { return GameTutorial::instance; }

void BoardGuide::Bob(Node& node, TweenHandle& tween) {
  tween.Kill();
  const glm::vec2 at(node.LocalPosition());
  tween = Tweens::Move(node, at + glm::vec2(0.0f, 14.0f), 0.45f).SetLoops(-1, true).SetEase(Ease::IN_OUT_SINE);
}

void BoardGuide::ShowSoftUnlockTileTips(glm::vec2 worldPos) {
  if (GameTutorial* overlay = Overlay()) {
    overlay->ShowSoftUnlockTileTips(glm::vec3(worldPos, 0.0f));
    return;
  }
  unlockTip->SetActive(true);
  unlockTip->SetWorldPosition(worldPos + glm::vec2(0.0f, HINT_ABOVE));
  Bob(*unlockTip, unlockTween);
}

void BoardGuide::HideSoftUnlockTileTips() {
  if (GameTutorial* overlay = Overlay()) {
    overlay->HideSoftUnlockTileTips();
    return;
  }
  unlockTween.Kill();
  unlockTip->SetActive(false);
}

void BoardGuide::PlaySoftTutorialFingerDragAnimBySpeed(glm::vec2 from, glm::vec2 to, float speed) {
  if (GameTutorial* overlay = Overlay()) {
    overlay->PlaySoftTutorialFingerDragAnimBySpeed(glm::vec3(from, 0.0f), glm::vec3(to, 0.0f), speed);
    return;
  }
  fingerTween.Kill();
  finger->SetActive(true);
  finger->SetWorldPosition(from);
  const float seconds = std::max(glm::length(to - from) / std::max(speed, 1.0f), 0.1f);
  // Each round starts again from the first dish.
  fingerTween = Tweens::MoveWorld(*finger, to, seconds).SetEase(Ease::IN_OUT_SINE).SetLoops(-1, false);
}

void BoardGuide::StopSoftTutorialFinger() {
  if (GameTutorial* overlay = Overlay()) {
    overlay->StopSoftTutorialFinger();
    return;
  }
  fingerTween.Kill();
  Tweens::Kill(*this);
  finger->SetActive(false);
}

void BoardGuide::ShowSoftHarvestTips(glm::vec2 worldPos) {
  if (GameTutorial* overlay = Overlay()) {
    overlay->ShowSoftHarvestTips(glm::vec3(worldPos, 0.0f));
    return;
  }
  harvestTip->SetActive(true);
  harvestTip->SetWorldPosition(worldPos + glm::vec2(0.0f, HINT_ABOVE));
  Bob(*harvestTip, harvestTween);
}

void BoardGuide::HideSoftHarvestTips() {
  if (GameTutorial* overlay = Overlay()) {
    overlay->HideSoftHarvestTips();
    return;
  }
  harvestTween.Kill();
  harvestTip->SetActive(false);
}

bool BoardGuide::IsFingerPlaying() const {
  if (GameTutorial* overlay = Overlay()) return overlay->SoftFingerPlaying();
  return finger && finger->ActiveSelf();
}
bool BoardGuide::IsUnlockTipShowing() const {
  if (GameTutorial* overlay = Overlay()) return overlay->SoftUnlockTileTipsShown();
  return unlockTip && unlockTip->ActiveSelf();
}
bool BoardGuide::IsHarvestTipShowing() const {
  if (GameTutorial* overlay = Overlay()) return overlay->SoftHarvestTipsShown();
  return harvestTip && harvestTip->ActiveSelf();
}

bool BoardGuide::AllowsMoveTo(int tileId) const {
  if (!isInHardTutorial || !isNeedToLimitDragMergeTile || canDragTileList.empty()) {
    return true;
  }
  return std::find(canDragTileList.begin(), canDragTileList.end(), tileId) != canDragTileList.end();
}

}  // namespace lk
