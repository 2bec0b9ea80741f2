#include "presentation/ports.h"

#include "engine/core/static_state.h"

namespace lk {
namespace {

const bool REGISTERED = StaticState::Register([] { PresentationPorts::moveGuestPauseSwitches = nullptr; });

}  // namespace

void PresentationPorts::MoveGuestPauseSwitches(int delta) {
  (void)REGISTERED;
  if (moveGuestPauseSwitches) {
    moveGuestPauseSwitches(delta);
  }
}

}  // namespace lk
