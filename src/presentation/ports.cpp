/*
 * Forwards each call to the function connected to it, if there is one, and registers a reset that
 * disconnects both, so no connection outlives the reset.
 */
#include "presentation/ports.h"

#include "engine/core/static_state.h"

namespace lk {
namespace {

const bool REGISTERED = StaticState::Register([] {
  PresentationPorts::moveGuestPauseSwitches = nullptr;
  PresentationPorts::itemFlyTarget = nullptr;
});

}  // namespace

void PresentationPorts::MoveGuestPauseSwitches(int delta) {
  (void)REGISTERED;
  if (moveGuestPauseSwitches) {
    moveGuestPauseSwitches(delta);
  }
}

glm::vec2 PresentationPorts::ItemFlyTarget(int itemType) {
  return itemFlyTarget ? itemFlyTarget(itemType) : glm::vec2(0.0f);
}

}  // namespace lk
