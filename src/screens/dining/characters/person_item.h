#pragma once

#include "engine/scene/component.h"

namespace lk {

// Marks a pooled body of the dining room: the guests' (PersonItem) and the waiters' (WaiterItem). The bodies
// themselves are templates with an armature below them.
class PersonItem : public Component {
  LK_COMPONENT(PersonItem)
};

class WaiterItem : public Component {
  LK_COMPONENT(WaiterItem)
};

}  // namespace lk
