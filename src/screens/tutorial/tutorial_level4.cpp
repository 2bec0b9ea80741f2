/*
 * Leads the player through the drink machine in a chain of steps driven by events: the machine's
 * window opens, a drink is picked, the stock is bought, and a hand is chosen in the bargaining
 * game. A step finds its control, watches it and abandons the tutorial when it is not there, then
 * places hole, finger and tip and registers its listeners. Listeners and watches of one step must
 * go before the next begins, since the steps share the same window event.
 */
#include "screens/tutorial/tutorial_level4.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scheduler.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "presentation/events/window_event_holder.h"
#include "presentation/ui/window_base.h"
#include "screens/dining/drinks/drink_machine.h"
#include "screens/dining/drinks/drink_windows.h"
#include "screens/dining/drinks/mora_window.h"
#include "screens/tutorial/game_tutorial.h"
#include "screens/tutorial/tutorial_nodes.h"

namespace lk {

LK_REGISTER_COMPONENT(TutorialLevel4);

namespace {

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// expanded again: "a" to "aa" turns "aba" into "aabaa". The pattern must not be empty, as an empty
// one matches everywhere and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

Node* Machine() { return DrinkMachine::instance != nullptr ? &DrinkMachine::instance->GetNode() : nullptr; }

}  // namespace

void TutorialLevel4::SelfStartTutorial() {
  gameTutorial->StartHardTutorial();
  StepOne();
}

// Passes the flag on when a machine exists and otherwise does nothing; StepOne sets it and clears
// it again once the machine's window is open.
void TutorialLevel4::TeachMachine(bool state) {
  if (DrinkMachine::instance != nullptr) {
    DrinkMachine::instance->TeachState(state);
  }
}

// Looked up afresh at each use, because steps can run seconds apart and the window may be gone by
// then. Null for an empty handle as well as for a window of another type.
MoraWindow* TutorialLevel4::Mora() const { return dynamic_cast<MoraWindow*>(moraWindow.Get()); }

void TutorialLevel4::StepOne() {
  Node* machine = Machine();
  if (machine == nullptr || !Watch(machine, "no drink machine")) {
    Abandon("no drink machine");
    return;
  }
  const glm::vec3 m = TutorialNodes::CentreOf(*machine);
  gameTutorial->FocusByWorldPos(m, {96.0f, 154.0f}, FocusShape::ROUND_BOX1);
  // With UNIT at 100 the tip stands 500 below the machine's centre, and the finger 50 below it.
  gameTutorial->ShowTips1({0.0f, m.y - 5.0f * UNIT, m.z}, ReplaceAll(Text("tutorial_4_tip_1"), "{0}", FIRST_DRINK_NAME),
                          false);
  gameTutorial->ShowClickFinger({m.x, m.y - 0.5f * UNIT, m.z});
  TeachMachine(true);
  Listen(WindowEventHolder::WINDOW_OPEN, [this](WindowBase& window) {
    if (window.TypeName() != MACHINE_WINDOW) {
      return;
    }
    TeachMachine(false);
    // This must come before StepTwo, which listens for the same event: stopping afterwards would
    // take its new listener away.
    StopListening(WindowEventHolder::WINDOW_OPEN);
    StopWatching();
    gameTutorial->HideTips1();
    StepTwo(window);
  });
}

void TutorialLevel4::StepTwo(WindowBase& window) {
  auto* machineWindow = dynamic_cast<DrinkMachineWindow*>(&window);
  DrinkWindowItem* item = machineWindow != nullptr ? machineWindow->GetFirstItemForTutorial() : nullptr;
  Node* row = item != nullptr && item->GetNode().ActiveInHierarchy() ? &item->GetNode() : nullptr;
  if (row == nullptr || !Watch(&window.GetNode(), "the drink machine closed")) {
    Abandon("no drink row");
    return;
  }
  drinkMachineFirstItem = row;
  const glm::vec3 r = TutorialNodes::CentreOf(*row);
  gameTutorial->FocusByWorldPos(r, {80.0f, 160.0f}, FocusShape::ROUND_BOX1);
  gameTutorial->SetCanvasLayerToWindow();
  gameTutorial->HideFinger();
  gameTutorial->ShowClickFinger({r.x + 0.05f * UNIT, r.y - 0.2f * UNIT, r.z});
  Listen(
      item->onClickEvent,
      [this, item] {
        StopListening(item->onClickEvent);
        // Picking a drink closes the machine's window and opens the stock window: that close is expected.
        StopWatching();
        gameTutorial->HideFinger();
        gameTutorial->HideTips1();
        gameTutorial->HideFocus();
      },
      item);
  // Registered beside the click listener, not inside it, so that a stock window opening during
  // that very click is still caught.
  Listen(WindowEventHolder::WINDOW_OPEN, [this](WindowBase& opened) {
    if (opened.TypeName() != STOCK_WINDOW) {
      return;
    }
    StopListening(WindowEventHolder::WINDOW_OPEN);
    StepThree(opened);
  });
}

void TutorialLevel4::StepThree(WindowBase& window) {
  auto* stock = dynamic_cast<DrinkStockWindow*>(&window);
  Button* buyButton = stock != nullptr ? stock->GetBuyBtnForTutorial() : nullptr;
  // ButtonOf also refuses a button that is hidden. A button found here implies that stock and buy
  // are set too, so one check covers all three.
  Button* button = buyButton != nullptr ? TutorialNodes::ButtonOf(&buyButton->GetNode()) : nullptr;
  Node* buy = button != nullptr ? &button->GetNode() : nullptr;
  if (button == nullptr || !Watch(&window.GetNode(), "the stock window closed")) {
    Abandon("no buy button");
    return;
  }
  drinkStockWindowBuyBtn = button;
  const glm::vec3 b = TutorialNodes::CentreOf(*buy);
  gameTutorial->ShowClickFinger({b.x, b.y + 0.4f * UNIT, b.z});
  gameTutorial->FocusByWorldPos(TutorialNodes::CentreOf(window.GetNode()), {542.0f, 626.0f}, FocusShape::ROUND_BOX1);
  gameTutorial->ShowTips1({b.x, b.y + 0.4f * UNIT - 4.2f * UNIT, b.z}, Text("tutorial_4_tip_2"), false);
  stock->BlockBtnInputExceptBuyBtnForTutorial();
  Listen(
      button->onClick,
      [this, button] {
        StopListening(button->onClick);
        // A purchase closes the stock window on its way to the bargaining game.
        StopWatching();
        gameTutorial->HideTips1();
        gameTutorial->HideFocus();
      },
      button);
  Listen(WindowEventHolder::WINDOW_OPEN, [this](WindowBase& opened) {
    if (opened.TypeName() == MORA_WINDOW) OnMoraWindowOpen(opened);
  });
}

void TutorialLevel4::OnMoraWindowOpen(WindowBase& window) {
  StopListening(WindowEventHolder::WINDOW_OPEN);
  // Stored before Mora is called, because Mora reads this handle.
  moraWindow = &window;
  MoraWindow* mora = Mora();
  if (mora == nullptr || !Watch(&window.GetNode(), "the bargaining game closed")) {
    Abandon("the bargaining game offers no tutorial round");
    return;
  }
  // The countdown is held and the win arranged until OnWin sets both back to false.
  mora->SetDownCountStop(true);
  mora->SetWinOrLose(true);
  gameTutorial->HideFocus();
  gameTutorial->HideFinger();
  gameTutorial->HideTips1();
  Later(MORA_DELAY, [this] { StepFour(); });
}

void TutorialLevel4::StepFour() {
  MoraWindow* mora = Mora();
  Node* container = mora != nullptr ? mora->GetMoraBtnContainerForTutorial() : nullptr;
  if (container == nullptr) {
    Abandon("no hand buttons");
    return;
  }
  moraBtnList.clear();
  for (Button* button : mora->GetMoraBtnListForTutorial()) {
    if (button != nullptr) moraBtnList.emplace_back(button);
  }
  // An empty list must stop here: front needs an element, and the finger's cycle divides by the
  // list's size.
  if (moraBtnList.empty()) {
    Abandon("no hand buttons");
    return;
  }
  const glm::vec3 c = TutorialNodes::CentreOf(*container);
  gameTutorial->FocusByWorldPos(c, container->Size(), FocusShape::BOX);
  gameTutorial->ShowClickFinger(TutorialNodes::CentreOf(moraBtnList.front()->GetNode()));
  gameTutorial->ShowTips1({c.x, c.y + 2.0f * UNIT, c.z}, Text("tutorial_4_tip_3"), false);
  fingerAt = 0;
  fingerCycling = true;
  fingerTask = Engine::Get().GetScheduler().Repeat(*this, FINGER_STEP, [this] {
    if (!fingerCycling || moraBtnList.empty()) return;
    // With three buttons the finger goes 0, 1, 2 and back to 0. The index moves on even when a
    // button is gone, and that turn leaves the finger where it is.
    fingerAt = (fingerAt + 1) % moraBtnList.size();
    if (Button* next = moraBtnList[fingerAt].Get()) gameTutorial->MoveFinger(TutorialNodes::CentreOf(next->GetNode()));
  });
  for (const Handle<Button>& handle : moraBtnList) {
    Button* button = handle.Get();
    Listen(
        button->onClick, [this] { MoraBtnClickProcess(); }, button);
  }
}

void TutorialLevel4::MoraBtnClickProcess() {
  // The cycle ends first, or its next turn would move the finger after it has been hidden.
  fingerCycling = false;
  Engine::Get().GetScheduler().Cancel(fingerTask);
  MoraWindow* mora = Mora();
  if (mora == nullptr) {
    Abandon("the bargaining game closed");
    return;
  }
  mora->WinOrLose();
  gameTutorial->HideFinger();
  gameTutorial->HideFocus();
  gameTutorial->HideTips1();
  Listen(
      mora->gameWinEvent, [this] { OnWin(); }, moraWindow.Get());
  // One choice is enough: the listeners come off the whole list so that a second press does not
  // run this again.
  for (const Handle<Button>& handle : moraBtnList) {
    if (Button* button = handle.Get()) StopListening(button->onClick);
  }
}

void TutorialLevel4::OnWin() {
  if (MoraWindow* mora = Mora()) {
    mora->SetWinOrLose(false);
    mora->SetDownCountStop(false);
  }
  StopWatching();
  TutorialComplete();
}

}  // namespace lk
