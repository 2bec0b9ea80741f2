/*
 * Creates the guest and waiter events and registers one callback that clears them. Creating and
 * clearing raise nothing, so the forward declarations of the people classes are enough here.
 */
#include "rules/events/person_event.h"

#include "engine/core/static_state.h"

namespace lk {

GuestCommandEvent PersonEvent::ON_GUEST_COMMAND_DO;
WaiterCommandEvent PersonEvent::ON_WAITER_COMMAND_DO;
GuestEvent PersonEvent::ON_GUEST_CREAT;
GuestEvent PersonEvent::ON_GUEST_ANI_CHANGE;
GuestUnlockEvent PersonEvent::ON_GUEST_UNLOCK;
SpecialGuestCommandEvent PersonEvent::ON_SPECIAL_GUEST_COMMAND_DO;
PersonStateChangeEvent PersonEvent::ON_PERSON_STATE_CHANGE;

namespace {

// Needs one line for each event defined above; the compiler does not report one that is left out.
const bool REGISTERED = StaticState::Register([] {
  PersonEvent::ON_GUEST_COMMAND_DO.Clear();
  PersonEvent::ON_WAITER_COMMAND_DO.Clear();
  PersonEvent::ON_GUEST_CREAT.Clear();
  PersonEvent::ON_GUEST_ANI_CHANGE.Clear();
  PersonEvent::ON_GUEST_UNLOCK.Clear();
  PersonEvent::ON_SPECIAL_GUEST_COMMAND_DO.Clear();
  PersonEvent::ON_PERSON_STATE_CHANGE.Clear();
});

}  // namespace

}  // namespace lk
