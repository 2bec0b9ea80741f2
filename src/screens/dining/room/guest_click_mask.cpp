/*
 * Passes a tap on to onClick; Remove drops the listeners and then destroys the node.
 */
#include "screens/dining/room/guest_click_mask.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace lk {

LK_REGISTER_COMPONENT(GuestClickMask);

void GuestClickMask::OnPointerClick(PointerEvent&) { onClick.Raise(); }

void GuestClickMask::Remove() {
  onClick.Clear();
  GetNode().Destroy();
}

}  // namespace lk
