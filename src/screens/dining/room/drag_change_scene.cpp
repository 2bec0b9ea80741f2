#include "screens/dining/room/drag_change_scene.h"

#include "engine/scene/component_registry.h"
#include "presentation/events/store_scene_event_holder.h"

namespace lk {

LK_REGISTER_COMPONENT(DragChangeScene);

void DragChangeScene::OnPointerDown(PointerEvent& event) {
  // Presses on the interface never reach a world collider, so only a running drag is refused here.
  if (isDrag) {
    return;
  }
  isDrag = true;
  curPos = event.ScreenPosition();
}

void DragChangeScene::OnDrag(PointerEvent& event) {
  if (!isDrag) {
    return;
  }
  const glm::vec2 delta = event.ScreenPosition() - curPos;
  curPos = event.ScreenPosition();
  StoreSceneEventHolder::ON_SCENE_DO_DRAG.Raise(delta);
}

void DragChangeScene::OnPointerUp(PointerEvent& event) {
  (void)event;
  if (!isDrag) {
    return;
  }
  isDrag = false;
  StoreSceneEventHolder::ON_SCENE_END_DRAG.Raise();
}

}  // namespace lk
