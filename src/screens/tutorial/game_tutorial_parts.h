#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/tween.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class GameTutorial;
class Label;
class Node;

// One of the four dark masks around the tutorial's hole: a press on it goes no further than the overlay.
class GameTutorialMask : public Component, public IPointerDownHandler {
  LK_COMPONENT(GameTutorialMask)
 public:
  void OnPointerDown(PointerEvent& event) override;

  Handle<GameTutorial> gameTutorial;
};

// The full-screen layer that turns a tap anywhere into the overlay's tap event, and lets nothing through.
class GameTutorialEveryWhereInputLayer : public Component, public IPointerClickHandler {
  LK_COMPONENT(GameTutorialEveryWhereInputLayer)
 public:
  void OnPointerClick(PointerEvent& event) override;
};

// The tip box: a text that shrinks to fit down to a smallest size, and a bobbing arrow that asks for a tap. It is
// moved just enough to stand wholly on the canvas.
class GameTutorialTips1 : public Component {
  LK_COMPONENT(GameTutorialTips1)
 public:
  static constexpr float ARROW_RAISE = 20.0f;  // above its line, in pixels
  static constexpr float ARROW_SINK = 7.0f;
  static constexpr float ARROW_HALF_PERIOD = 0.5f;

  void Bind(Binder& bind) override;
  void Show(glm::vec3 worldPos, const std::string& text, bool isShowClickToNext);
  void Hide();
  void SetMinFontSize(int fontSize);
  int MinFontSize() const { return minFontSize; }
  void PlayArrowAnim();
  void StopArrowAnim();

  Handle<Label> tipsText;
  Handle<Node> arrowTransform;
  Handle<Node> arrowLine;
  glm::vec3 arrowOriginPos{0.0f};

 private:
  void KeepOnCanvas();

  TweenHandle arrowTween;
  int minFontSize = 30;
  int maxFontSize = 34;
};

// An arrow with a short label, placed at a world position.
class GameTutorialArrowAndTips : public Component {
  LK_COMPONENT(GameTutorialArrowAndTips)
 public:
  void Bind(Binder& bind) override;
  void Show(glm::vec3 pos, const std::string& tipsString);

  Handle<Label> tipsText;
  Handle<Node> arrowImg;
};

// The layer that lets only listed objects be dragged. A drag that starts on a listed object (or on a direct
// child of one) is handed to that object; a drop over a listed object is delivered where it happened, and any
// other drop is delivered back at the drag's start, so the object sees itself dropped on itself.
class GameTutorialDragProcessLayer : public Component,
                                     public IBeginDragHandler,
                                     public IDragHandler,
                                     public IEndDragHandler {
  LK_COMPONENT(GameTutorialDragProcessLayer)
 public:
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  void SetCanDragTransformList(std::vector<Handle<Node>> list);
  void AddCanDragTarget(const std::vector<Handle<Node>>& list);
  void RemoveCanDragTransformList();
  const std::vector<Handle<Node>>& TargetTransformList() const { return targetTransformList; }
  bool Dragging() const { return static_cast<bool>(curDragTransform); }

  // The listed object under a point, topmost first: the object hit or its parent; null when none qualifies.
  Node* GetPointerEventDataTarget(glm::vec2 worldPoint) const;

 private:
  bool Listed(const Node* node) const;

  std::vector<Handle<Node>> targetTransformList;
  Handle<Node> curDragTransform;
  glm::vec2 beginPressPos{0.0f};
};

}  // namespace lk
