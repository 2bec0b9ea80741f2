/*
 * Implements the pieces the tutorial overlay is built from: input catchers that report presses and
 * taps to the overlay, a tip box, a labelled arrow and a layer that forwards drags. The tip box
 * first places itself, then corrects its position to the canvas, and only then derives the arrow's
 * resting point. The drag layer picks its target once, when the drag begins, and sends each later
 * step to that target until the drag ends. Its list of allowed nodes is consulted at the beginning
 * and at the drop, not in between.
 */
#include "screens/tutorial/game_tutorial_parts.h"

#include <algorithm>

#include "engine/anim/tweens.h"
#include "engine/core/engine.h"
#include "engine/input/pointer_input.h"
#include "engine/scene/binder.h"
#include "engine/scene/canvas.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "foundation/util/log.h"
#include "screens/tutorial/game_tutorial.h"

namespace lk {

LK_REGISTER_COMPONENT(GameTutorialMask);
LK_REGISTER_COMPONENT(GameTutorialEveryWhereInputLayer);
LK_REGISTER_COMPONENT(GameTutorialTips1);
LK_REGISTER_COMPONENT(GameTutorialArrowAndTips);
LK_REGISTER_COMPONENT(GameTutorialDragProcessLayer);

// -- Masks and the tap-anywhere layer --

void GameTutorialMask::OnPointerDown(PointerEvent&) {
  if (GameTutorial* overlay = gameTutorial.Get()) {
    overlay->OnBlackMaskClick();
  }
}

void GameTutorialEveryWhereInputLayer::OnPointerClick(PointerEvent&) {
  if (GameTutorial::instance != nullptr) {
    GameTutorial::instance->OnEveryWhereLayerClick();
  }
}

// -- Tip box --

void GameTutorialTips1::Bind(Binder& bind) {
  bind("tipsText", tipsText);
  bind("arrowTransform", arrowTransform);
  bind("arrowLine", arrowLine);
}

void GameTutorialTips1::Show(glm::vec3 worldPos, const std::string& text, bool isShowClickToNext) {
  Node& box = GetNode();
  box.SetActive(true);
  // The largest font size seen so far is kept as the upper bound for SetMinFontSize; it only ever
  // grows.
  if (maxFontSize < tipsText->FontSize()) {
    maxFontSize = tipsText->FontSize();
  }
  tipsText->SetText(text);
  box.SetWorldPosition(glm::vec2(worldPos));
  KeepOnCanvas();
  // This must follow KeepOnCanvas, which may move the box and its children with it; a point taken
  // earlier would leave the arrow at the old place. StopArrowAnim then puts the arrow on this
  // point, so PlayArrowAnim begins from a known position even if an earlier bob was cut short.
  arrowOriginPos = arrowLine->WorldPosition() + glm::vec3(0.0f, ARROW_RAISE, 0.0f);
  StopArrowAnim();
  if (isShowClickToNext) {
    PlayArrowAnim();
  }
}

void GameTutorialTips1::KeepOnCanvas() {
  // A tip that would reach past an edge is moved in just far enough; one that fits stays where it was put.
  Node& box = GetNode();
  const Rect rect = box.WorldRect();
  // The canvas is centred on the world origin, so its edges lie at plus and minus half its size.
  // With a half width of 400, a box from -430 to -130 gets a shift of 30 and ends up from -400 to
  // -100.
  const glm::vec2 half = kCanvasSize * 0.5f;
  glm::vec2 shift{0.0f};
  // An axis on which the box is larger than the canvas is left alone, as no shift could make it
  // fit. For a box that does fit, at most one of the two edge tests can apply.
  if (rect.size.x <= kCanvasSize.x) {
    if (rect.min.x < -half.x) shift.x = -half.x - rect.min.x;
    if (rect.Max().x > half.x) shift.x = half.x - rect.Max().x;
  }
  if (rect.size.y <= kCanvasSize.y) {
    if (rect.min.y < -half.y) shift.y = -half.y - rect.min.y;
    if (rect.Max().y > half.y) shift.y = half.y - rect.Max().y;
  }
  if (shift != glm::vec2(0.0f)) {
    box.SetWorldPosition(glm::vec2(box.WorldPosition()) + shift);
  }
}

void GameTutorialTips1::Hide() {
  StopArrowAnim();
  GetNode().SetActive(false);
}

void GameTutorialTips1::SetMinFontSize(int fontSize) {
  minFontSize = fontSize;
  if (maxFontSize < tipsText->FontSize()) {
    maxFontSize = tipsText->FontSize();
  }
  // The upper bound is never below the lower one: with a largest size of 34, a minimum of 30 gives
  // the range 30 to 34, while a minimum of 40 gives 40 to 40.
  tipsText->SetBestFit(true, fontSize, std::max(fontSize, maxFontSize));
}

void GameTutorialTips1::PlayArrowAnim() {
  arrowTransform->SetActive(true);
  arrowLine->SetActive(true);
  const glm::vec2 from = arrowTransform->LocalPosition();
  arrowTween = Tweens::Move(*arrowTransform, from - glm::vec2(0.0f, ARROW_SINK), ARROW_HALF_PERIOD)
                   .SetEase(Ease::LINEAR)
                   .SetLoops(-1, true);
}

void GameTutorialTips1::StopArrowAnim() {
  // The tween is killed before the arrow is put back, since a running one would move it off the
  // resting point again.
  Tweens::Kill(*arrowTransform);
  arrowTransform->SetWorldPosition(glm::vec2(arrowOriginPos));
  arrowTransform->SetActive(false);
  arrowLine->SetActive(false);
}

// -- Arrow with a label --

void GameTutorialArrowAndTips::Bind(Binder& bind) {
  bind("tipsText", tipsText);
  bind("arrowImg", arrowImg);
}

void GameTutorialArrowAndTips::Show(glm::vec3 pos, const std::string& tipsString) {
  GetNode().SetActive(true);
  GetNode().SetWorldPosition(glm::vec2(pos));
  tipsText->SetText(tipsString);
}

// -- Drag forwarding --

bool GameTutorialDragProcessLayer::Listed(const Node* node) const {
  // Without this test a null parent would compare equal to a listed handle whose node is gone, and
  // count as listed.
  if (node == nullptr) {
    return false;
  }
  return std::any_of(targetTransformList.begin(), targetTransformList.end(),
                     [&](const Handle<Node>& listed) { return listed.Get() == node; });
}

Node* GameTutorialDragProcessLayer::GetPointerEventDataTarget(glm::vec2 worldPoint) const {
  // Hits that do not qualify are passed over and do not block what lies beneath them. Only the
  // direct parent is tried, so a hit on a grandchild of a listed node does not count by itself.
  for (Node* hit : Engine::Get().Input().HitTestAll(worldPoint)) {
    if (Listed(hit)) {
      return hit;
    }
    if (Listed(hit->Parent())) {
      return hit->Parent();
    }
  }
  return nullptr;
}

void GameTutorialDragProcessLayer::OnBeginDrag(PointerEvent& event) {
  Log::Info("GameTutorial.OnBeginDrag");
  // One drag is forwarded at a time; a second one that begins meanwhile is ignored and leaves the
  // first target in place.
  if (curDragTransform) {
    return;
  }
  // The press position is used because the pointer may already have left the object by the time
  // the movement counts as a drag.
  Node* target = GetPointerEventDataTarget(event.pressPosition);
  if (target == nullptr) {
    Log::Info("Tutorial. BeginDrag. target transform INVALID");
    return;
  }
  curDragTransform = target;
  beginPressPos = event.pressPosition;
  PointerInput::SendBeginDrag(*target, event);
}

void GameTutorialDragProcessLayer::OnDrag(PointerEvent& event) {
  Log::Info("GameTutorial.OnDrag");
  if (Node* target = curDragTransform.Get()) {
    PointerInput::SendDrag(*target, event);
  }
}

void GameTutorialDragProcessLayer::OnEndDrag(PointerEvent& event) {
  Log::Info("GameTutorial.OnEndDrag");
  Node* target = curDragTransform.Get();
  if (target == nullptr) {
    curDragTransform.Reset();
    return;
  }
  // The target is cleared before the drop is delivered, so Dragging() already answers false while
  // the object handles it.
  curDragTransform.Reset();
  // The node under the drop only decides whether the position is accepted; the end of the drag
  // still goes to the object that was picked up.
  if (GetPointerEventDataTarget(event.position) != nullptr) {
    PointerInput::SendEndDrag(*target, event);
    return;
  }
  Log::Info("Tutorial. EndDrag. target pos INVALID, reset to begin pos");
  PointerEvent atStart = event;
  atStart.position = beginPressPos;
  // Objects that end their own drags read the last drag step, so they are shown the start first.
  PointerInput::SendDrag(*target, atStart);
  PointerInput::SendEndDrag(*target, atStart);
}

void GameTutorialDragProcessLayer::SetCanDragTransformList(std::vector<Handle<Node>> list) {
  targetTransformList = std::move(list);
}

void GameTutorialDragProcessLayer::AddCanDragTarget(const std::vector<Handle<Node>>& list) {
  // Duplicates are not filtered out; they change nothing, as the list is only searched for a
  // match.
  targetTransformList.insert(targetTransformList.end(), list.begin(), list.end());
}

// A drag in progress keeps its target, but with the list empty its drop finds nothing listed and
// is delivered at the press position.
void GameTutorialDragProcessLayer::RemoveCanDragTransformList() { targetTransformList.clear(); }

}  // namespace lk
