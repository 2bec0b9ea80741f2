#include "screens/board/board_guide.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/anim/tweens.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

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

void BoardGuide::Bob(Node& node, TweenHandle& tween) {
  tween.Kill();
  const glm::vec2 at(node.LocalPosition());
  tween = Tweens::Move(node, at + glm::vec2(0.0f, 14.0f), 0.45f).SetLoops(-1, true).SetEase(Ease::IN_OUT_SINE);
}

void BoardGuide::ShowSoftUnlockTileTips(glm::vec2 worldPos) {
  unlockTip->SetActive(true);
  unlockTip->SetWorldPosition(worldPos + glm::vec2(0.0f, HINT_ABOVE));
  Bob(*unlockTip, unlockTween);
}

void BoardGuide::HideSoftUnlockTileTips() {
  unlockTween.Kill();
  unlockTip->SetActive(false);
}

void BoardGuide::PlaySoftTutorialFingerDragAnimBySpeed(glm::vec2 from, glm::vec2 to, float speed) {
  fingerTween.Kill();
  finger->SetActive(true);
  finger->SetWorldPosition(from);
  const float seconds = std::max(glm::length(to - from) / std::max(speed, 1.0f), 0.1f);
  // Each round starts again from the first dish.
  fingerTween = Tweens::MoveWorld(*finger, to, seconds).SetEase(Ease::IN_OUT_SINE).SetLoops(-1, false);
}

void BoardGuide::StopSoftTutorialFinger() {
  fingerTween.Kill();
  Tweens::Kill(*this);
  finger->SetActive(false);
}

void BoardGuide::ShowSoftHarvestTips(glm::vec2 worldPos) {
  harvestTip->SetActive(true);
  harvestTip->SetWorldPosition(worldPos + glm::vec2(0.0f, HINT_ABOVE));
  Bob(*harvestTip, harvestTween);
}

void BoardGuide::HideSoftHarvestTips() {
  harvestTween.Kill();
  harvestTip->SetActive(false);
}

bool BoardGuide::IsFingerPlaying() const { return finger && finger->ActiveSelf(); }
bool BoardGuide::IsUnlockTipShowing() const { return unlockTip && unlockTip->ActiveSelf(); }
bool BoardGuide::IsHarvestTipShowing() const { return harvestTip && harvestTip->ActiveSelf(); }

bool BoardGuide::AllowsMoveTo(int tileId) const {
  if (!isInHardTutorial || !isNeedToLimitDragMergeTile || canDragTileList.empty()) {
    return true;
  }
  return std::find(canDragTileList.begin(), canDragTileList.end(), tileId) != canDragTileList.end();
}

}  // namespace lk
