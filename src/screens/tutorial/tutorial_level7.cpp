/*
 * Teaches the conveyor belt in five steps: a word of explanation, the unlock button, a dish
 * dragged from the board onto the belt, the same way back, and a closing word. A tap and a click
 * move the first two steps on, tile events the two drags. A belt that is already open leads from
 * StepTwo straight to StepThree. firstMergeTile carries the board tile from the drag out to the
 * drag back, and tipsPos keeps the tips in one place throughout.
 */
#include "screens/tutorial/tutorial_level7.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "presentation/events/tile_event_holder.h"
#include "rules/online/sdk/analysis_event.h"
#include "rules/online/sdk/analysis_mgr.h"
#include "screens/board/conveyor_tile_mgr.h"
#include "screens/board/merge_tile.h"
#include "screens/board/merge_tile_mgr.h"
#include "screens/tutorial/game_tutorial.h"
#include "screens/tutorial/tutorial_nodes.h"

namespace lk {

LK_REGISTER_COMPONENT(TutorialLevel7);

namespace {

// Null when the list is missing or empty or its first tile is not shown; the count is checked
// before index 0 is asked for.
Node* FirstBeltTileView() {
  ConveyorScrollList* list = ConveyorScrollList::INSTANCE;
  if (list == nullptr || list->Count() == 0) {
    return nullptr;
  }
  auto* render = list->GetRender(0);
  return render != nullptr && render->GetNode().ActiveInHierarchy() ? &render->GetNode() : nullptr;
}

}  // namespace

void TutorialLevel7::SelfStartTutorial() {
  gameTutorial->StartHardTutorial();
  // Checked once here; the steps and RowZero use both instances without looking again.
  if (ConveyorTileMgr::INSTANCE == nullptr || MergeTileMgr::INSTANCE == nullptr) {
    Abandon("no belt or board");
    return;
  }
  // One UNIT, 100, above the belt's own position, worked out once so that the tips do not move
  // between steps.
  tipsPos = ConveyorTileMgr::INSTANCE->GetNode().WorldPosition() + glm::vec3(0.0f, UNIT, 0.0f);
  StepOne();
}

std::vector<Handle<Node>> TutorialLevel7::RowZero() const {
  std::vector<Handle<Node>> nodes;
  for (MergeTile* tile : MergeTileMgr::INSTANCE->GetRowAt(0)) {
    if (tile != nullptr) nodes.emplace_back(&tile->GetNode());
  }
  return nodes;
}

void TutorialLevel7::StepOne() {
  // A hole of 2 by 2 singles out nothing on the screen; the step only waits for a tap.
  gameTutorial->FocusByWorldPos({0.0f, 0.0f}, {2.0f, 2.0f}, FocusShape::BOX);
  gameTutorial->ShowTips1(tipsPos, Text("tutorial_7_tip_1"), true);
  OnTapAnywhere([this] {
    // The layer that catches taps goes first, as the next step needs presses to reach the unlock
    // button.
    gameTutorial->HideEveryWhereClickLayer();
    StepTwo();
  });
}

void TutorialLevel7::StepTwo() {
  Node& belt = ConveyorTileMgr::INSTANCE->GetNode();
  Button* unlockButton = ConveyorTileMgr::INSTANCE->GetUnlockButton();
  Node* unlock = unlockButton != nullptr ? &unlockButton->GetNode() : nullptr;
  Button* button = TutorialNodes::ButtonOf(unlock);
  if (button == nullptr || !Watch(unlock, "no belt unlock button")) {
    // The belt is open already: there is nothing to press, so the tutorial goes on with the dishes.
    if (ConveyorTileMgr::INSTANCE->IsUnlock() && !Completed()) {
      Later(0.0, [this] { StepThree(); });
    } else {
      Abandon("no belt unlock button");
    }
    return;
  }
  const glm::vec3 b = TutorialNodes::CentreOf(belt);
  gameTutorial->FocusByWorldPos(b, {750.0f, 120.0f}, FocusShape::ROUND_BOX);
  gameTutorial->ShowClickFinger(b);
  gameTutorial->ShowTips1(tipsPos, Text("tutorial_7_tip_2"), false);
  Listen(
      button->onClick,
      [this, button] {
        AnalysisMgr::SendGameOperationEvent(Analysis::GameOperationEvent::UNLOCK_CONVEYOR_BELT, "");
        StopListening(button->onClick);
        // A pressed unlock button has done its work, so its going away must no longer end the
        // tutorial.
        StopWatching();
        gameTutorial->HideFinger();
        // The belt lays out its tiles over the next frames.
        Later(2.0 / 60.0, [this] { StepThree(); });
      },
      button);
}

void TutorialLevel7::StepThree() {
  MergeTile* first = MergeTileMgr::INSTANCE->FindFirstNormalDishAtRowOrAddOne(0);
  if (first == nullptr) {
    Abandon("no dish for the belt and no room for one");
    return;
  }
  firstMergeTile = first;
  std::vector<Handle<Node>> whitelist = RowZero();
  // The dish is added by itself as well, so it can be dragged whether or not RowZero already lists
  // it.
  whitelist.emplace_back(&first->GetNode());
  Node& belt = ConveyorTileMgr::INSTANCE->GetNode();
  whitelist.emplace_back(&belt);
  gameTutorial->ShowDrawInputLayer(whitelist);
  // The board drops where the dish picture is, not where the finger is: only the listed tiles take it.
  std::vector<Handle<MergeTile>> limit;
  for (MergeTile* tile : MergeTileMgr::INSTANCE->GetRowAt(0)) {
    if (tile != nullptr) limit.emplace_back(tile);
  }
  limit.emplace_back(first);
  gameTutorial->SetDropLimit(std::move(limit));
  Node* view = FirstBeltTileView();
  // Without a shown tile the finger aims at the middle of the belt.
  const glm::vec3 target = TutorialNodes::CentreOf(view != nullptr ? *view : belt);
  const glm::vec3 from = TutorialNodes::CentreOf(first->GetNode());
  gameTutorial->ShowDragFinger(from, target, 1.5f);
  // This is the midpoint of the two heights: a target at 300 and a start at 100 give 300 - 100 =
  // 200.
  const float m = target.y + (target.y - from.y) * -0.5f;
  gameTutorial->FocusByWorldPos({0.0f, m}, {750.0f, 250.0f}, FocusShape::ROUND_BOX1);
  gameTutorial->ShowTips1(tipsPos, Text("tutorial_7_tip_4"), false);
  Listen(TileEventHolder::ON_MOVE_FROM_MERGE_TO_CONVEYOR, [this](const std::shared_ptr<MergeTileData>&) {
    StopListening(TileEventHolder::ON_MOVE_FROM_MERGE_TO_CONVEYOR);
    gameTutorial->HideTips1();
    gameTutorial->HideDrawInputLayer();
    gameTutorial->HideFinger();
    // The belt lays itself out again with the dish on its first tile, drawing its tiles afresh from the pool:
    // the tile to point at is taken once that is done.
    Later(BELT_SETTLE, [this] { StepFour(); });
  });
}

void TutorialLevel7::StepFour() {
  Node* view = FirstBeltTileView();
  MergeTile* first = firstMergeTile.Get();
  if (view == nullptr || first == nullptr) {
    Abandon("no belt tile to drag back");
    return;
  }
  std::vector<Handle<Node>> whitelist{&first->GetNode(), view};
  for (const Handle<Node>& tile : RowZero()) {
    whitelist.push_back(tile);
  }
  gameTutorial->ShowDrawInputLayer(whitelist);
  gameTutorial->ShowTips1(tipsPos, Text("tutorial_7_tip_5"), false);
  // The same drag as before with its ends swapped: from the belt's tile to the board tile chosen
  // in StepThree.
  gameTutorial->ShowDragFinger(TutorialNodes::CentreOf(*view), TutorialNodes::CentreOf(first->GetNode()), 1.5f);
  // The event's tile is not compared with the dish that went onto the belt, so dragging back
  // another one also counts.
  Listen(TileEventHolder::ON_MOVE_FROM_CONVEYOR_TO_MERGE, [this](const std::shared_ptr<ConveyorTileData>&) {
    StopListening(TileEventHolder::ON_MOVE_FROM_CONVEYOR_TO_MERGE);
    gameTutorial->HideFinger();
    StepFive();
  });
}

void TutorialLevel7::StepFive() {
  gameTutorial->FocusByWorldPos({0.0f, 0.0f}, {2.0f, 2.0f}, FocusShape::BOX);
  gameTutorial->ShowTips1(tipsPos, Text("tutorial_7_tip_6"), true);
  OnTapAnywhere([this] { TutorialComplete(); });
}

}  // namespace lk
