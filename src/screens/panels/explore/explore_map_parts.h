#pragma once

#include <glm/vec2.hpp>

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Armature;
class ExploreWindow;
class Node;

// The waiter who walks the map: at the explored area while an expedition runs, and carrying the reward box
// there once it has finished.
class ExploreWaiterAnim : public Component {
  LK_COMPONENT(ExploreWaiterAnim)
 public:
  static constexpr const char* EXPLORING_CLIP = "1000_serve1";
  static constexpr const char* COMPLETE_CLIP = "1000_serve2";

  void PlayExploring(glm::vec2 position);
  void PlayExploreComplete(glm::vec2 position);
  void Hide();

  void Bind(Binder& bind) override;

 private:
  void Play(glm::vec2 position, bool withBox, const char* clip);

  Handle<Armature> armature;
  Handle<Node> rewardBox;
};

// Takes the presses on the map. The areas overlap, so a press goes to every area whose collider lies under the
// pointer, not only to the topmost.
class ExploreInputProcess : public Component, public IPointerDownHandler {
  LK_COMPONENT(ExploreInputProcess)
 public:
  void SetParent(ExploreWindow* window) { parent = window; }
  void OnPointerDown(PointerEvent& event) override;
  // The same press at a world point, for code.
  void PressAt(glm::vec2 worldPoint);

 private:
  ExploreWindow* parent = nullptr;
};

}  // namespace lk
