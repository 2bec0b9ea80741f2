/*
 * Runs the first play's script as a chain of steps: a step sets up the overlay, subscribes to an
 * event, and that event's handler calls the next step. The wait for the build is different,
 * because Update also polls it and can send control back to the build button or end the tutorial.
 * guestsTaught and scrollHeld record changes made to the guests and the build list, so that they
 * can be undone if the scene ends early. Tiles are looked up afresh in the steps that use them,
 * and a missing one leads to Abandon.
 */
#include "screens/tutorial/tutorial_beginner.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "rules/events/dish_data_event_holder.h"
#include "rules/events/person_event.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/enums/person_enums.h"
#include "rules/records/enums/tile_state_enum.h"
#include "rules/records/profile/user_svr.h"
#include "screens/board/bottom_mgr.h"
#include "screens/board/build_dish_button_render.h"
#include "screens/board/harvest_button.h"
#include "screens/board/merge_tile.h"
#include "screens/board/merge_tile_mgr.h"
#include "screens/dining/characters/guest.h"
#include "screens/dining/characters/guest_mgr.h"
#include "screens/tutorial/game_tutorial.h"
#include "screens/tutorial/tutorial_nodes.h"

namespace lk {

LK_REGISTER_COMPONENT(TutorialBeginner);

namespace {

glm::vec3 PosOf(const Node& node) { return TutorialNodes::CentreOf(node); }

Button* ButtonOn(Node& node) { return node.GetComponent<Button>(); }

}  // namespace

void TutorialBeginner::SelfStartTutorial() {
  // StepOne looks up the guests and the build button when the delay has run out, so it works with
  // the instances that exist then.
  Later(START_DELAY, [this] {
    gameTutorial->StartHardTutorial();
    StepOne();
  });
}

void TutorialBeginner::OnDestroy() {
  // A scene that ends mid-tutorial must not leave the guests' gates closed for the next one.
  if (guestsTaught && GuestMgr::INSTANCE != nullptr) {
    // Cleared before the call and tested in Finish too, so one TeachStart gets at most one
    // TeachFinish, whichever of the two methods runs first.
    guestsTaught = false;
    GuestMgr::INSTANCE->TeachFinish();
  }
  // Still set when the scene ends between PointAtBuildButton and the press; without this the build
  // list would stay locked.
  if (scrollHeld && BottomMgr::INSTANCE != nullptr) {
    BottomMgr::INSTANCE->EnableHorizontal(true);
  }
  TutorialBase::OnDestroy();
}

// Gives null when there is no tile manager, so a caller holding a non-null tile may use
// MergeTileMgr::INSTANCE without another test, as StepThree and StepFour do.
MergeTile* TutorialBeginner::Tile(int row, int col) {
  return MergeTileMgr::INSTANCE != nullptr ? MergeTileMgr::INSTANCE->FindTileByIndex(row, col) : nullptr;
}

void TutorialBeginner::StepOne() {
  if (GuestMgr::INSTANCE != nullptr) {
    // Kept for StepSeven, which points at the second guest of this list.
    defaultGuestList = GuestMgr::INSTANCE->TeachStart();
    guestsTaught = true;
  }
  PointAtBuildButton();
}

// Entered from StepOne and again from CheckBuildUnderWay after a press that built nothing, so it
// looks up the button and takes the scroll hold anew on each call.
void TutorialBeginner::PointAtBuildButton() {
  firstNormalDish = BottomMgr::INSTANCE != nullptr ? BottomMgr::INSTANCE->GetBuildNormalDishButton(0) : nullptr;
  Button* button = firstNormalDish ? ButtonOn(firstNormalDish->GetNode()) : nullptr;
  if (button == nullptr || !Watch(&button->GetNode(), "no first build button")) {
    Abandon("no first build button");
    return;
  }
  // The hole and the finger are placed once, at the button's present position; a list that
  // scrolled would move the button out from under them.
  BottomMgr::INSTANCE->EnableHorizontal(false);
  scrollHeld = true;
  const glm::vec3 b = PosOf(firstNormalDish->GetNode());
  gameTutorial->FocusByWorldPos(b, {120.0f, 120.0f}, FocusShape::CIRCLE);
  gameTutorial->HideFinger();
  gameTutorial->ShowClickFinger(b);
  gameTutorial->ShowTips1({0.0f, b.y + UNIT, 0.0f}, Text("tutorial_0_tip_1"), false);
  Listen(
      button->onClick,
      [this, button] {
        StopListening(button->onClick);
        StopWatching();
        if (BottomMgr::INSTANCE != nullptr) BottomMgr::INSTANCE->EnableHorizontal(true);
        scrollHeld = false;
        gameTutorial->HideFinger();
        gameTutorial->HideTips1();
        StepTwo();
      },
      button);
}

// Input stays blocked until the build ends. There are two ways out, the event below and
// CheckBuildUnderWay, and both clear waitingForBuild, stop the listener and resume input; a new
// way out has to do the same.
void TutorialBeginner::StepTwo() {
  MergeTile* a = Tile(0, 1);
  MergeTile* b = Tile(0, 2);
  if (a == nullptr || b == nullptr) {
    Abandon("no tiles (0, 1) and (0, 2)");
    return;
  }
  gameTutorial->BlockAllInput();
  const glm::vec3 pa = PosOf(a->GetNode());
  const glm::vec3 pb = PosOf(b->GetNode());
  // The box is centred between the two tiles: centres at x = -100 and x = 0 put it at x = -50.
  gameTutorial->FocusByWorldPos({(pa.x + pb.x) / 2.0f, pa.y}, {250.0f, 125.0f}, FocusShape::BOX);
  waitingForBuild = true;
  Listen(DishDataEventHolder::ON_BUILD_FINISH, [this](const std::shared_ptr<DishData>&) {
    waitingForBuild = false;
    StopListening(DishDataEventHolder::ON_BUILD_FINISH);
    gameTutorial->ResumeAllInput();
    StepThree();
  });
}

void TutorialBeginner::Update(float deltaTime) {
  TutorialBase::Update(deltaTime);
  CheckBuildUnderWay();
}

// Covers the case where ON_BUILD_FINISH will not come. It returns at once unless StepTwo is
// waiting, so polling it from Update costs little in the other steps.
void TutorialBeginner::CheckBuildUnderWay() {
  if (!waitingForBuild || Completed()) {
    return;
  }
  // The press may have opened a window (the coin subsidy, the free level-up offer) that can still lead to a
  // build; a dish being built finishes by itself.
  const bool building =
      MergeTileMgr::INSTANCE != nullptr && MergeTileMgr::INSTANCE->ForEachTileAndFind([](MergeTile& tile) {
        return TileStateUtil::IsDishBuilding(tile.State());
      }) != nullptr;
  if (building || TutorialNodes::AnyWindowShown()) {
    return;
  }
  // The wait is fully undone before the choice below, because a new press runs StepTwo again,
  // which blocks input and adds its own listener.
  waitingForBuild = false;
  StopListening(DishDataEventHolder::ON_BUILD_FINISH);
  gameTutorial->ResumeAllInput();
  if (CanBuildFirstDish()) {
    PointAtBuildButton();
  } else {
    Abandon("the first dish could not be built");
  }
}

// Tests coins and room for the dish of the button last pointed at. With a buildCoin of 50, 50
// coins are enough and 49 are not. An emptied button handle counts as false, which makes the
// caller abandon.
bool TutorialBeginner::CanBuildFirstDish() const {
  const BuildDishButtonRender* view = firstNormalDish.Get();
  const DishConfig* dish = view != nullptr ? view->data.config : nullptr;
  if (dish == nullptr || UserSvr::INSTANCE == nullptr || MergeTileMgr::INSTANCE == nullptr) {
    return false;
  }
  return UserSvr::INSTANCE->GetCoin() >= dish->buildCoin &&
         MergeTileMgr::INSTANCE->FindEmptyTileForDish(*dish) != nullptr;
}

void TutorialBeginner::StepThree() {
  MergeTile* a = Tile(0, 1);
  MergeTile* b = Tile(0, 2);
  const DishConfig* dish = DishConfigMgr::INSTANCE != nullptr ? DishConfigMgr::INSTANCE->Get(0) : nullptr;
  if (a == nullptr || b == nullptr || dish == nullptr) {
    Abandon("no first dish to merge");
    return;
  }
  MergeTileMgr::INSTANCE->AddNormalDishOn(0, 2, *dish, 1);
  // The input layer and the drop limit name the same tiles here and in StepFour; change both lists
  // together.
  gameTutorial->ShowDrawInputLayer({&a->GetNode(), &b->GetNode()});
  gameTutorial->SetDropLimit({a, b});
  const glm::vec3 pa = PosOf(a->GetNode());
  gameTutorial->ShowDragFinger(pa, PosOf(b->GetNode()), 2.0f);
  // The tip stands 420 units below the tile row: a row at y = 100 puts it at y = -320.
  gameTutorial->ShowTips1({0.0f, pa.y - 4.2f * UNIT, pa.z}, Text("tutorial_0_tip_2"), false);
  Listen(DishDataEventHolder::ON_MERGE, [this](const std::shared_ptr<DishData>&) {
    // Removed before StepFour adds its own listener to the same event, so the second merge does
    // not run this handler again.
    StopListening(DishDataEventHolder::ON_MERGE);
    gameTutorial->HideFinger();
    gameTutorial->HideTips1();
    StepFour();
  });
}

void TutorialBeginner::StepFour() {
  MergeTile* a = Tile(0, 1);
  MergeTile* b = Tile(0, 2);
  MergeTile* c = Tile(0, 3);
  const DishConfig* dish = DishConfigMgr::INSTANCE != nullptr ? DishConfigMgr::INSTANCE->Get(0) : nullptr;
  if (a == nullptr || b == nullptr || c == nullptr || dish == nullptr) {
    Abandon("no tiles for the second merge");
    return;
  }
  gameTutorial->HideDrawInputLayer();
  gameTutorial->ShowDrawInputLayer({&a->GetNode(), &b->GetNode(), &c->GetNode()});
  gameTutorial->SetDropLimit({a, b, c});
  const glm::vec3 pa = PosOf(a->GetNode());
  const glm::vec3 pc = PosOf(c->GetNode());
  gameTutorial->FocusByWorldPos({(pa.x + pc.x) / 2.0f, pc.y}, {364.0f, 125.0f}, FocusShape::BOX);
  // The finger starts at (0, 2), where the drag shown in StepThree ended, though (0, 1) stays
  // among the allowed tiles.
  gameTutorial->ShowDragFinger(PosOf(b->GetNode()), pc, 2.0f);
  gameTutorial->ShowTips1({0.0f, pa.y - 4.2f * UNIT, pa.z}, Text("tutorial_0_tip_3"), false);
  MergeTileMgr::INSTANCE->AddNormalDishOn(0, 3, *dish, 2);
  Listen(DishDataEventHolder::ON_MERGE, [this](const std::shared_ptr<DishData>&) {
    StopListening(DishDataEventHolder::ON_MERGE);
    gameTutorial->HideFinger();
    gameTutorial->HideDrawInputLayer();
    StepSix();
  });
}

void TutorialBeginner::StepSix() {
  HarvestButton* harvest = HarvestButton::INSTANCE;
  Button* button = harvest != nullptr ? ButtonOn(harvest->GetNode()) : nullptr;
  // The parent is required because the hole is centred on it, while the finger points at the
  // button itself.
  if (button == nullptr || harvest->GetNode().Parent() == nullptr) {
    Abandon("no harvest button");
    return;
  }
  const glm::vec3 hb = PosOf(harvest->GetNode());
  gameTutorial->FocusByWorldPos(PosOf(*harvest->GetNode().Parent()), {133.0f, 133.0f}, FocusShape::CIRCLE);
  gameTutorial->ShowClickFinger(hb);
  gameTutorial->ShowTips1({0.0f, hb.y + 1.5f * UNIT, hb.z}, Text("tutorial_0_tip_5"), false);
  Listen(
      button->onClick,
      [this, button] {
        StopListening(button->onClick);
        StepSeven();
      },
      button);
}

void TutorialBeginner::StepSeven() {
  // Index 1 needs two guests. The list is empty if StepOne found no GuestMgr, and the step then
  // abandons.
  Node* character = defaultGuestList.size() > 1 ? defaultGuestList[1]->PersonUI() : nullptr;
  if (character == nullptr) {
    Abandon("no second tutorial guest");
    return;
  }
  const glm::vec3 g = character->WorldPosition();
  // For a character at (0, 0) the hole is centred at (0, 50), the finger points at (25, 20) and
  // the tip stands at y = -400.
  const glm::vec3 p{g.x, g.y + 0.5f * UNIT, g.z};
  gameTutorial->FocusByWorldPos(p, {160.0f, 160.0f}, FocusShape::CIRCLE);
  gameTutorial->HideFinger();
  gameTutorial->ShowClickFinger({p.x + 0.25f * UNIT, p.y - 0.3f * UNIT, p.z});
  gameTutorial->ShowTips1({0.0f, p.y - 4.5f * UNIT, p.z}, Text("tutorial_0_tip_6"), false);
  Listen(PersonEvent::ON_GUEST_COMMAND_DO, [this](GuestFlowEnum flow, Guest&) {
    // Other flow values leave the listener in place, so the step goes on waiting.
    if (flow == GuestFlowEnum::GUEST_WAIT_DISH) {
      Finish();
    }
  });
}

void TutorialBeginner::Finish() {
  if (guestsTaught && GuestMgr::INSTANCE != nullptr) {
    guestsTaught = false;
    GuestMgr::INSTANCE->TeachFinish();
  }
  GameTutorial* overlay = gameTutorial.Get();
  TutorialComplete();
  if (overlay != nullptr) {
    overlay->isNeedToLimitDragMergeTile = false;
  }
}

}  // namespace lk
