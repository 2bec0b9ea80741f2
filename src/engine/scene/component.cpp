/*
 * Handles a component's enabling, removal and access to its world. The flags live here, while the
 * world does the actual starting, stopping and queued destruction.
 */
#include "engine/scene/component.h"

#include <stdexcept>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace lk {

World& Component::GetWorld() const {
  World* world = node != nullptr ? node->GetWorld() : nullptr;
  if (world == nullptr) {
    throw std::logic_error("component is not in a world");
  }
  return *world;
}

void Component::SetEnabled(bool value) {
  if (enabled == value) {
    return;
  }
  enabled = value;
  World::DrawOrderChanged();
  World* world = node != nullptr ? node->GetWorld() : nullptr;
  // The flag is already stored, so a component not yet awake or in an inactive branch merely
  // remembers it.
  if (world == nullptr || !node->ActiveInHierarchy() || !awoken) {
    return;
  }
  if (value) {
    world->StartRunning(*this);
  } else {
    world->StopRunning(*this);
  }
}

bool Component::ActiveAndEnabled() const { return enabled && node != nullptr && node->ActiveInHierarchy(); }

void Component::Destroy() {
  // Repeated calls queue the component only once.
  if (destroyQueued) {
    return;
  }
  destroyQueued = true;
  if (World* world = node != nullptr ? node->GetWorld() : nullptr) {
    world->QueueDestroy(*this);
  }
}

}  // namespace lk
