#pragma once

#include "engine/anim/tween.h"
#include "engine/core/scheduler.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Button;

// Locks the button on its node for a moment after each click, so that a quick second tap is not taken; with
// `once` it stays locked.
class ClickOnceButton : public Component {
  LK_COMPONENT(ClickOnceButton)
 public:
  float disableTime = 0.2f;
  bool once = false;

  // Enables the button again.
  void Reset();

  void Bind(Binder& bind) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClick();

  Handle<Button> button;
  TaskId pendingReset = 0;
};

// Gives the button on its node a short scale punch when it is clicked.
class ScaleButton : public Component {
  LK_COMPONENT(ScaleButton)
 public:
  float scale = 0.2f;
  float duration = 0.3f;

  void Bind(Binder& bind) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClick();

  Handle<Button> button;
  TweenHandle scaleTweener;
};

class Graphic;

// Small helpers over the engine's graphics.
class GraphicExtend {
 public:
  // The same red, green and blue with another alpha (0 to 1).
  static void UpdateColorAlpha(Graphic& graphic, float alpha);
};

}  // namespace lk
