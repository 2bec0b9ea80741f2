/*
 * Asks the engine's input on each update for a back press and calls the hook if one is set;
 * instance is the component that woke last.
 */
#include "foundation/util/exit_detection_util.h"

#include "engine/core/engine.h"
#include "engine/input/pointer_input.h"
#include "engine/scene/component_registry.h"

namespace lk {

LK_REGISTER_COMPONENT(ExitDetectionUtil);

ExitDetectionUtil::ExitDetectionUtil() { WantUpdates(UPDATE); }

ExitDetectionUtil::~ExitDetectionUtil() {
  // An older component destroyed after a newer one woke must not clear the newer one's pointer.
  if (instance == this) {
    instance = nullptr;
  }
}

void ExitDetectionUtil::Awake() { instance = this; }

void ExitDetectionUtil::Update(float) {
  if (onExistDetectAction && Engine::Get().Input().BackPressedThisFrame()) {
    onExistDetectAction();
  }
}

}  // namespace lk
