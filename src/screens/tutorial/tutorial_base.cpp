/*
 * Runs the life of a tutorial script: start, the waits between steps, and a single end. A step
 * waits through Listen, OnTapAnywhere or Later, while Update checks the watched nodes each frame
 * and abandons the script when one is lost. Abandon leads into TutorialComplete, where the
 * `completed` flag ensures that the cleanup runs once. Starting lowers two switches on the guest
 * and demand managers, and completing raises them again.
 */
#include "screens/tutorial/tutorial_base.h"

#include "engine/core/engine.h"
#include "engine/core/scheduler.h"
#include "engine/scene/node.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/util/log.h"
#include "screens/board/button_entry_switch.h"
#include "screens/dining/characters/guest_mgr.h"
#include "screens/dining/orders/demand_mgr.h"
#include "screens/tutorial/game_tutorial.h"
#include "screens/tutorial/tutorial_nodes.h"

namespace lk {

void TutorialBase::StartTutorial(GameTutorial& overlay) {
  // The overlay is set first because the script's opening step already uses it.
  gameTutorial = &overlay;
  SelfStartTutorial();
  // The switches are counters, so order does not matter: if the script completes inside
  // SelfStartTutorial, a value of 1 goes to 2 there and back to 1 here.
  if (GuestMgr::INSTANCE != nullptr) --GuestMgr::INSTANCE->guestFirstSwitch;
  if (DemandMgr::INSTANCE != nullptr) --DemandMgr::INSTANCE->waiterTipSwitch;
}

void TutorialBase::TutorialComplete() {
  if (completed) {
    return;
  }
  completed = true;
  StopAll();
  watched.clear();
  // Actions queued by Later would otherwise still run after the script has ended.
  Engine::Get().GetScheduler().CancelOwner(*this);
  if (GameTutorial* overlay = gameTutorial.Get()) {
    overlay->HardTutorialComplete();
  }
  Destroy();
  if (GuestMgr::INSTANCE != nullptr) ++GuestMgr::INSTANCE->guestFirstSwitch;
  if (DemandMgr::INSTANCE != nullptr) ++DemandMgr::INSTANCE->waiterTipSwitch;
}

void TutorialBase::OnDestroy() { StopAll(); }

void TutorialBase::StopAll() {
  for (Stop& stop : stops) {
    stop.stop();
  }
  stops.clear();
}

void TutorialBase::Update(float) {
  if (completed) {
    return;
  }
  for (const Watched& entry : watched) {
    const Node* node = entry.node.Get();
    if (node == nullptr || node->DestroyQueued() || !node->ActiveInHierarchy()) {
      Abandon(entry.why);
      // Leaving at once is required: Abandon ends in TutorialComplete, which clears the list this
      // loop is walking.
      return;
    }
  }
}

bool TutorialBase::Watch(Node* node, const std::string& why) {
  // A node also counts as hidden when one of its ancestors is inactive.
  if (node == nullptr || node->DestroyQueued() || !node->ActiveInHierarchy()) {
    Abandon(why);
    return false;
  }
  watched.push_back({node, why});
  return true;
}

void TutorialBase::Abandon(const std::string& why) {
  if (completed) {
    return;
  }
  Log::Warning("tutorial {0} cannot go on: {1}", TypeName(), why);
  if (GameTutorial* overlay = gameTutorial.Get()) {
    overlay->ResumeAllInput();
    overlay->HideDragRightArrowAnim();
  }
  TutorialComplete();
}

void TutorialBase::OnTapAnywhere(std::function<void()> then) {
  gameTutorial->ShowEveryWhereClickLayer();
  Listen(
      gameTutorial->onEveryWhereClickEvent,
      [this, then = std::move(then)] {
        // A copy: stopping removes this listener, and `then` may start the next step's listeners.
        const std::function<void()> next = then;
        // Removing the listener first means that a further tap cannot run the same step twice.
        StopListening(gameTutorial->onEveryWhereClickEvent);
        next();
      },
      gameTutorial.Get());
}

Node* TutorialBase::PointAtEntry(std::string_view name, glm::vec2 hole, const std::string& why) {
  // The finger rests a little right of and below the button's middle, pointing up at it.
  constexpr float FINGER_OFFSET = 20.0f;
  Node* entry =
      ButtonEntryClickEvent::INSTANCE != nullptr ? ButtonEntryClickEvent::INSTANCE->GetNode().FindDeep(name) : nullptr;
  // Watch has already abandoned the script when it returns false; the second call then returns at
  // once. It is needed for an entry that has no button.
  if (TutorialNodes::ButtonOf(entry) == nullptr || !Watch(entry, why)) {
    Abandon(why);
    return nullptr;
  }
  const glm::vec3 c = TutorialNodes::CentreOf(*entry);
  gameTutorial->FocusByWorldPos(c, hole, FocusShape::ROUND_BOX1);
  // For a button centred at (100, 50) the finger is placed at (120, 30).
  gameTutorial->ShowClickFinger({c.x + FINGER_OFFSET, c.y - FINGER_OFFSET, c.z});
  return entry;
}

void TutorialBase::Later(double seconds, std::function<void()> action) {
  Engine::Get().GetScheduler().Delay(*this, seconds, std::move(action));
}

std::string TutorialBase::Text(const std::string& key) const {
  return LocalizationMgr::INSTANCE.GetLocalizationText(key);
}

}  // namespace lk
