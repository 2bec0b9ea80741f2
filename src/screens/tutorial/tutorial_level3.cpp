/*
 * Teaches moving between the rooms of the dining scene and then points at the button that unlocks
 * a room. StepOne asks for a drag and waits for the room change, and StepTwo ends on an unlock or
 * on a click on the mask. The camera's change lock is set in the first step and lifted in the
 * second.
 */
#include "screens/tutorial/tutorial_level3.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "foundation/util/log.h"
#include "presentation/events/store_scene_event_holder.h"
#include "rules/records/enums/scene_enums.h"
#include "screens/dining/room/home_camera_mgr.h"
#include "screens/dining/room/store_scene.h"
#include "screens/dining/room/store_sub_scene.h"
#include "screens/tutorial/game_tutorial.h"
#include "screens/tutorial/tutorial_nodes.h"

namespace lk {

LK_REGISTER_COMPONENT(TutorialLevel3);

namespace {

// Compared with the ids that the room change event delivers; a change to another id, such as 1,
// leaves StepOne waiting.
constexpr int LEFT_ROOM = 0;
constexpr int RIGHT_ROOM = 2;

}  // namespace

void TutorialLevel3::SelfStartTutorial() {
  gameTutorial->StartHardTutorial();
  StepOne();
}

// Falls back from the background node to the room's own node, and to zero without a scene, so
// StepTwo can still place its tip.
glm::vec3 TutorialLevel3::BackgroundPos() const {
  if (StoreScene::INSTANCE == nullptr) {
    return glm::vec3(0.0f);
  }
  const Node& room = StoreScene::INSTANCE->GetNode();
  const Node* bg = room.FindDeep("storeSceneBg");
  return (bg != nullptr ? *bg : room).WorldPosition();
}

void TutorialLevel3::StepOne() {
  if (StoreScene::INSTANCE == nullptr || HomeCameraMgr::INSTANCE == nullptr) {
    Abandon("no dining room");
    return;
  }
  const glm::vec3 bg = BackgroundPos();
  gameTutorial->FocusByWorldPos(bg, {750.0f, 400.0f}, FocusShape::ROUND_BOX);
  // The tip stands 600 units below the background: y = 200 gives y = -400.
  gameTutorial->ShowTips1({0.0f, bg.y - 6.0f * UNIT, 0.0f}, Text("tutorial_3_tip_old_1"), false);
  gameTutorial->ShowDragFinger({-2.5f * UNIT, bg.y, bg.z}, {2.5f * UNIT, bg.y, 0.0f}, 2.0f);
  gameTutorial->ShowDragRightArrowAnim({-2.5f * UNIT, bg.y, bg.z});
  // Stays in force until StepTwo sets UNLOCK.
  HomeCameraMgr::INSTANCE->ChangeLockType(SubSceneChangeLockEnum::LOCK_RIGHT);
  Listen(StoreSceneEventHolder::ON_STORE_SUB_SCENE_CHANGE_EVENT, [this](int sceneId) { OnStreetSwitch(sceneId); });
}

void TutorialLevel3::OnStreetSwitch(int sceneId) {
  if (sceneId != LEFT_ROOM && sceneId != RIGHT_ROOM) {
    return;
  }
  gameTutorial->HideDragRightArrowAnim();
  gameTutorial->HideFinger();
  // Dropped before StepTwo, so that further room changes do not start it again.
  StopListening(StoreSceneEventHolder::ON_STORE_SUB_SCENE_CHANGE_EVENT);
  StepTwo();
}

void TutorialLevel3::StepTwo() {
  const glm::vec3 bg = BackgroundPos();
  gameTutorial->ShowTips1({0.0f, bg.y - 6.0f * UNIT, 0.0f}, Text("tutorial_3_tip_old_2"), false);
  StoreSubScene* room = StoreScene::INSTANCE != nullptr ? StoreScene::INSTANCE->GetAimSubScene(LEFT_ROOM) : nullptr;
  Node* button = room != nullptr ? room->GetUnlockButton() : nullptr;
  if (button != nullptr) {
    gameTutorial->FocusByWorldPos(TutorialNodes::CentreOf(*button), {270.0f, 85.0f}, FocusShape::ROUND_BOX1);
  } else {
    // A missing button does not abandon the step: a hole of the same size opens 10 units above the
    // background's position, and a mask click can still end the tutorial.
    Log::Warning("unlockSceneBtn is null");
    gameTutorial->FocusByWorldPos({0.0f, bg.y + 0.1f * UNIT}, {270.0f, 85.0f}, FocusShape::ROUND_BOX1);
  }
  if (HomeCameraMgr::INSTANCE != nullptr) {
    HomeCameraMgr::INSTANCE->ChangeLockType(SubSceneChangeLockEnum::UNLOCK);
  }
  Listen(StoreSceneEventHolder::ON_SUB_SCENE_UNLOCK_SUCCESS, [this](int) { TutorialComplete(); });
  // The second way out, for a player who does not unlock the room now.
  Listen(
      gameTutorial->onMaskClickEvent, [this] { TutorialComplete(); }, gameTutorial.Get());
}

}  // namespace lk
