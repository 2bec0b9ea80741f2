#pragma once

#include <string>

#include "engine/anim/armature.h"
#include "engine/scene/node.h"
#include "screens/tutorial/game_tutorial.h"
#include "screens/tutorial/game_tutorial_mgr.h"
#include "screens/tutorial/game_tutorial_parts.h"
#include "tests/screens/board/board_env.h"

namespace lk::test {

// The home screen of BoardEnv (board, belt, bottom bar, dining room, top bar and the tutorial overlay over every
// service), with what a tutorial test asks: where the finger points, taps and drags there, and whether the
// overlay still holds the input.
class TutorialEnv : public BoardEnv {
 protected:
  GameTutorial& Overlay() { return *GameTutorial::instance; }
  bool Running() { return GameTutorial::instance != nullptr && GameTutorial::instance->isInHardTutorial; }
  bool FingerShown() { return Overlay().hardTutorialFingerAnimator->GetNode().ActiveInHierarchy(); }
  glm::vec2 Finger() { return glm::vec2(Overlay().hardTutorialFingerAnimator->GetNode().WorldPosition()); }
  // Taps where the finger points, as a player following it would.
  void TapFinger() {
    ASSERT_TRUE(FingerShown());
    driver->Tap(Finger());
    Wait(0.05);
  }
  void TapAt(glm::vec2 at) {
    driver->Tap(at);
    Wait(0.05);
  }
  void DragBetween(const std::string& from, const std::string& to) {
    driver->Drag(driver->PointOf(from), driver->PointOf(to), 0.4);
    Wait(0.2);
  }
  std::string TipText() {
    Node* tips = driver->Find("gameTutorialTips1/tipsText");
    return tips != nullptr ? Text("gameTutorialTips1/tipsText") : "";
  }
  void SetLevel(int level) { game->userSvr.Get().level = level; }
};

}  // namespace lk::test
