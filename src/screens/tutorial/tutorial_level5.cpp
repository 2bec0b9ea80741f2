/*
 * Walks the player from the business-skill button to the dish-study tab and on to the first row's
 * upgrade button, completing on that last press. Two listeners start the walk, one on the button
 * and one on window opening, since the window may also come without the click. The click blocks
 * all input; the opened window blocks it too and gives it back a moment later, just before
 * StepFive.
 */
#include "screens/tutorial/tutorial_level5.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "presentation/events/window_event_holder.h"
#include "presentation/ui/window_base.h"
#include "presentation/ui/window_registry.h"
#include "screens/tutorial/game_tutorial.h"
#include "screens/tutorial/tutorial_nodes.h"

namespace lk {

LK_REGISTER_COMPONENT(TutorialLevel5);

void TutorialLevel5::SelfStartTutorial() {
  gameTutorial->StartHardTutorial();
  StepOne();
}

void TutorialLevel5::StepOne() {
  Node* entry = PointAtEntry("businessSkillBtn", {68.0f, 95.0f}, "no business-skill button");
  if (entry == nullptr) {
    return;
  }
  Button* button = TutorialNodes::ButtonOf(entry);
  businessBtn = button;
  const glm::vec3 b = TutorialNodes::CentreOf(*entry);
  gameTutorial->ShowTips1({0.0f, b.y - 0.2f * UNIT - 5.0f * UNIT, b.z}, Text("tutorial_5_tip_1_old"), false);
  Listen(
      button->onClick, [this] { OnBusinessBtnClick(); }, button);
  Listen(WindowEventHolder::WINDOW_OPEN, [this](WindowBase& window) { OnBusinessPageOpen(window); });
}

void TutorialLevel5::OnBusinessBtnClick() {
  gameTutorial->SetCanvasLayerToWindow();
  gameTutorial->HideFocus();
  gameTutorial->BlockAllInput();
  if (Button* button = businessBtn.Get()) {
    StopListening(button->onClick);
  }
  StopWatching();
  // A window that is not registered at all is given up at once instead of after the three seconds
  // of WINDOW_WAIT.
  if (WindowRegistry::Find(WINDOW) == nullptr) {
    Abandon("the business-skill window does not exist");
    return;
  }
  // The button's own handler opens the window; one that does not come would leave every touch blocked.
  Later(WINDOW_WAIT, [this] {
    // The timer is not cancelled when the window arrives; the flag is what makes it pass without
    // effect.
    if (!windowShown) Abandon("the business-skill window did not open");
  });
}

void TutorialLevel5::OnBusinessPageOpen(WindowBase& window) {
  const bool wanted = window.TypeName() == WINDOW;
  // Another window opening empties the handle and leaves the listener in place for the right one.
  businessSkillWindow = wanted ? &window : nullptr;
  if (!wanted) {
    return;
  }
  windowShown = true;
  StopListening(WindowEventHolder::WINDOW_OPEN);
  if (Button* button = businessBtn.Get()) {
    // The window came without the button's click: that click is no longer awaited.
    StopListening(button->onClick);
  }
  StopWatching();
  gameTutorial->SetCanvasLayerToWindow();
  gameTutorial->HideFocus();
  // Blocked here as well, because OnBusinessBtnClick has not done it when the window comes without
  // a click.
  gameTutorial->BlockAllInput();
  Watch(&window.GetNode(), "the business-skill window closed");
  Later(0.1, [this] {
    gameTutorial->ResumeAllInput();
    StepFive();
  });
}

void TutorialLevel5::StepFive() {
  WindowBase* window = businessSkillWindow.Get();
  Node* tab = window != nullptr ? window->GetNode().FindDeep("dishStudyBtn") : nullptr;
  Button* button = TutorialNodes::ButtonOf(tab);
  // A missing window and a missing tab both end in a null button, so this one check covers the
  // whole lookup.
  if (button == nullptr || !Watch(tab, "no dish-study tab")) {
    Abandon("no dish-study tab");
    return;
  }
  const glm::vec3 t = TutorialNodes::CentreOf(*tab);
  gameTutorial->HideFinger();
  gameTutorial->ShowClickFinger(t);
  gameTutorial->FocusByWorldPos(t, {164.0f, 60.0f}, FocusShape::ROUND_BOX1);
  gameTutorial->ShowTips1({0.0f, t.y - 5.0f * UNIT, t.z}, Text("tutorial_5_tip_3"), false);
  Listen(
      button->onClick,
      [this, button] {
        StopListening(button->onClick);
        // StepSix goes through Later, not straight from the click, so the tab's own handler has
        // its turn to show the rows that StepSix looks for.
        Later(0.0, [this] { StepSix(); });
      },
      button);
}

void TutorialLevel5::StepSix() {
  StopWatching();
  WindowBase* window = businessSkillWindow.Get();
  if (window == nullptr || !Watch(&window->GetNode(), "the business-skill window closed")) {
    return;
  }
  // The rows stand in the scroll view's content, below the view itself.
  Node* content = window->GetNode().FindDeep("dishStudyContent");
  // Hidden rows are passed over, so the first row that is shown is the one taken.
  Node* row = TutorialNodes::FindShownWith(content, "DishStudyItem");
  Node* upgrade = row != nullptr ? row->FindDeep("upgradeBtn") : nullptr;
  Button* button = TutorialNodes::ButtonOf(upgrade);
  if (button == nullptr || !Watch(upgrade, "no upgrade button in the first study row")) {
    Abandon("no upgrade button in the first study row");
    return;
  }
  firstDishStudyItem = row;
  const glm::vec3 r = TutorialNodes::CentreOf(*row);
  const glm::vec3 u = TutorialNodes::CentreOf(*upgrade);
  // The study rows are upright cards, and the hole frames the first one with its button and nothing of its
  // neighbours.
  gameTutorial->FocusByWorldPos({r.x, r.y + 0.05f * UNIT}, STUDY_HOLE, FocusShape::ROUND_BOX1);
  gameTutorial->HideFinger();
  gameTutorial->ShowClickFinger(u);
  gameTutorial->ShowTips1({0.0f, u.y - 5.0f * UNIT, u.z}, Text("tutorial_5_tip_4"), false);
  Listen(
      button->onClick,
      [this, button] {
        StopListening(button->onClick);
        // The press alone completes the tutorial; whether the upgrade succeeds is not looked at.
        TutorialComplete();
      },
      button);
}

}  // namespace lk
