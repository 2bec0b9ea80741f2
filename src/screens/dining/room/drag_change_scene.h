#pragma once

#include <glm/vec2.hpp>

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace lk {

// The collider behind everything in the rooms: a press and drag on it scroll the rooms.
class DragChangeScene : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
  LK_COMPONENT(DragChangeScene)
 public:
  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnDisable() override { isDrag = false; }

 private:
  bool isDrag = false;
  glm::vec2 curPos{0.0f};
};

}  // namespace lk
