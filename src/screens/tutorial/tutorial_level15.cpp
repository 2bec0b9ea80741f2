/*
 * Guides the player from a recipe-locked dish in the build list to its detail window, on to the
 * exploration window and to setting out. It opens and closes with a text that a tap dismisses;
 * between them the steps advance on window openings and button clicks. The handlers pass the
 * opened window on to the step that explains it. HoldList keeps the build list still from the
 * moment the dish is chosen until its detail opens, the step fails or the tutorial is destroyed.
 */
#include "screens/tutorial/tutorial_level15.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "presentation/events/window_event_holder.h"
#include "presentation/ui/window_base.h"
#include "presentation/ui/window_registry.h"
#include "screens/board/bottom_mgr.h"
#include "screens/board/build_dish_button_render.h"
#include "screens/tutorial/game_tutorial.h"
#include "screens/tutorial/tutorial_nodes.h"

namespace lk {

LK_REGISTER_COMPONENT(TutorialLevel15);

// The result is a position in the list, fit for ScrollTo and GetBuildNormalDishButton. If entry 0
// needs no recipe, entry 1 has been unlocked and entry 2 is a recipe dish still locked, it returns
// 2. Entries without a config are passed over.
int TutorialLevel15::FindFirstLockedFormulaDishIndex() {
  const BottomNormalDishScrollList* list = BottomNormalDishScrollList::INSTANCE;
  if (list == nullptr) {
    return -1;
  }
  for (std::size_t i = 0; i < list->Count(); ++i) {
    const BuildDishEntry& entry = list->At(i).GetData();
    if (entry.config != nullptr && entry.config->IsUnlockByFormula() && !entry.unlock) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void TutorialLevel15::SelfStartTutorial() {
  gameTutorial->StartHardTutorial();
  StepOne();
}

void TutorialLevel15::OnDestroy() {
  // Releases the list if the tutorial ends before the detail window opened; it does nothing when
  // the list is not held.
  HoldList(false);
  TutorialBase::OnDestroy();
}

// listHeld changes together with the call to BottomMgr, so repeated calls with the same value have
// no effect and a missing manager leaves the flag as it was.
void TutorialLevel15::HoldList(bool hold) {
  if (hold == listHeld || BottomMgr::INSTANCE == nullptr) {
    return;
  }
  listHeld = hold;
  BottomMgr::INSTANCE->EnableHorizontal(!hold);
}

void TutorialLevel15::StepOne() {
  // This step points at nothing: the hole is just 10 by 10 units and the text does the work.
  gameTutorial->FocusByWorldPos({0.0f, 0.0f}, {10.0f, 10.0f}, FocusShape::BOX);
  gameTutorial->ShowTips1(glm::vec3(0.0f), Text("tutorial_15_tip_1"), true);
  OnTapAnywhere([this] {
    gameTutorial->HideTips1();
    gameTutorial->HideEveryWhereClickLayer();
    gameTutorial->HideFocus();
    RealStepTwo();
  });
}

void TutorialLevel15::RealStepTwo() {
  // Both windows are tested before the list is switched or scrolled, since later steps wait for
  // them to open.
  if (WindowRegistry::Find(DETAIL_WINDOW) == nullptr || WindowRegistry::Find(EXPLORE_WINDOW) == nullptr) {
    Abandon("the dish detail or the exploration window does not exist");
    return;
  }
  if (SwitchButton::INSTANCE != nullptr && !SwitchButton::INSTANCE->OnTop()) {
    SwitchButton::INSTANCE->SetOnTop(true);
    // After a switch the dish is looked for in a deferred call; a list that is already on top
    // needs no such wait.
    Later(0.0, [this] { PointAtDish(); });
  } else {
    PointAtDish();
  }
}

void TutorialLevel15::PointAtDish() {
  // A dish the player has unlocked already would be built, not explained: the first one still locked is taken.
  firstNeedUnlockDishIndex = FindFirstLockedFormulaDishIndex();
  if (firstNeedUnlockDishIndex < 0 || BottomNormalDishScrollList::INSTANCE == nullptr) {
    Abandon("no dish left that a recipe unlocks");
    return;
  }
  BottomNormalDishScrollList::INSTANCE->ScrollTo(firstNeedUnlockDishIndex);
  // A drag in the hole would scroll the button away.
  HoldList(true);
  // The button's centre is read in a later call than ScrollTo, because the finger and the hole
  // need its place after the scroll.
  Later(0.0, [this] {
    BuildDishButtonRender* view = BottomMgr::INSTANCE != nullptr
                                      ? BottomMgr::INSTANCE->GetBuildNormalDishButton(firstNeedUnlockDishIndex)
                                      : nullptr;
    if (view == nullptr || !Watch(&view->GetNode(), "the dish's button went away")) {
      // Released at once instead of waiting for OnDestroy, which would then find nothing to do.
      HoldList(false);
      Abandon("no button for the dish that a recipe unlocks");
      return;
    }
    const glm::vec3 b = TutorialNodes::CentreOf(view->GetNode());
    gameTutorial->ShowClickFinger(b);
    gameTutorial->FocusByWorldPos(b, {120.0f, 120.0f}, FocusShape::ROUND_BOX1);
    Listen(WindowEventHolder::WINDOW_OPEN, [this](WindowBase& window) {
      // Another window leaves the listener and the hold in place.
      if (window.TypeName() != DETAIL_WINDOW) {
        return;
      }
      gameTutorial->HideFinger();
      StopListening(WindowEventHolder::WINDOW_OPEN);
      StopWatching();
      HoldList(false);
      gameTutorial->SetCanvasLayerToWindow();
      StepThree(window);
    });
  });
}

void TutorialLevel15::StepThree(WindowBase& window) {
  Node* explore = window.GetNode().FindDeep("exploreBtn");
  Button* button = TutorialNodes::ButtonOf(explore);
  // The window and the button are both put under watch, and a failure of either abandons the step.
  if (button == nullptr || !Watch(&window.GetNode(), "the dish detail closed") ||
      !Watch(explore, "no go-explore button")) {
    Abandon("no go-explore button");
    return;
  }
  handBookWindowExploreBtn = button;
  // The hole shows the dish's page, moved only as far as it must to hold the page's button.
  const glm::vec3 at = TutorialNodes::CentreOf(*explore);
  const glm::vec2 holeSize{550.0f, 640.0f};
  // At its preferred centre (0, -50) the hole spans x from -275 to 275 and y from -370 to 270.
  gameTutorial->FocusByWorldPos(TutorialNodes::HoleHolding({0.0f, -0.5f * UNIT}, holeSize, glm::vec2(at)), holeSize,
                                FocusShape::ROUND_BOX);
  gameTutorial->ShowClickFinger(at);
  Listen(
      button->onClick,
      [this, button] {
        // Going exploring closes the detail: that close is expected.
        StopWatching();
        gameTutorial->HideFinger();
        gameTutorial->HideFocus();
        StopListening(button->onClick);
        Listen(WindowEventHolder::WINDOW_OPEN, [this](WindowBase& opened) {
          if (opened.TypeName() != EXPLORE_WINDOW) {
            return;
          }
          // Tells the timer below that the window came. StepFour or StepFive may be running when
          // the timer fires, and without the flag it would abandon them.
          exploreShown = true;
          StopListening(WindowEventHolder::WINDOW_OPEN);
          StepFour(opened);
        });
        // Started by the press, not by the step, so the player may take as long as they like
        // before pressing.
        Later(WINDOW_WAIT, [this] {
          if (!exploreShown) Abandon("the exploration window did not open");
        });
      },
      button);
}

void TutorialLevel15::StepFour(WindowBase& window) {
  // A null bar passes through as a null setOutBtn and a null button, so the test below covers all
  // three.
  Node* bar = TutorialNodes::FindShownWith(&window.GetNode(), "ExploreNotExploringMsgBar");
  Node* setOut = bar != nullptr ? bar->FindDeep("setOutBtn") : nullptr;
  Button* button = TutorialNodes::ButtonOf(setOut);
  if (button == nullptr || !Watch(&window.GetNode(), "the exploration window closed") ||
      !Watch(setOut, "no set-out button")) {
    Abandon("no set-out button");
    return;
  }
  exploreSetoutBtn = button;
  // Centred at (0, -75) this hole would reach from y = -635 to y = 485.
  const glm::vec2 holeSize{651.0f, 1120.0f};
  const glm::vec2 holeCentre =
      TutorialNodes::HoleHolding({0.0f, -0.75f * UNIT}, holeSize, glm::vec2(TutorialNodes::CentreOf(*setOut)));
  gameTutorial->FocusByWorldPos(holeCentre, holeSize, FocusShape::ROUND_BOX);
  gameTutorial->ShowClickFinger(TutorialNodes::CentreOf(*setOut));
  Listen(
      button->onClick,
      [this, button] {
        // The step ends with the press and does not wait for the exploration to begin.
        StopListening(button->onClick);
        StopWatching();
        gameTutorial->HideFinger();
        StepFive();
      },
      button);
}

// Like StepOne this is text alone, and a tap anywhere completes the tutorial.
void TutorialLevel15::StepFive() {
  gameTutorial->FocusByWorldPos({0.0f, 0.0f}, {5.0f, 5.0f}, FocusShape::BOX);
  gameTutorial->ShowTips1(glm::vec3(0.0f), Text("tutorial_15_tip_2"), true);
  OnTapAnywhere([this] { TutorialComplete(); });
}

}  // namespace lk
