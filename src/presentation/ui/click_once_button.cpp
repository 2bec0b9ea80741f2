/*
 * Adds click behaviour to the Button on the same node: one component blocks it after a click, the
 * other punches its scale. Both subscribe in Awake with themselves as owner and unsubscribe in
 * OnDestroy, so the button does not call a destroyed component. Without a Button they stay idle.
 */
#include "presentation/ui/click_once_button.h"

#include <glm/vec2.hpp>

#include "engine/anim/tweens.h"
#include "engine/core/engine.h"
#include "engine/render/graphic.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"

namespace lk {

LK_REGISTER_COMPONENT(ClickOnceButton);
LK_REGISTER_COMPONENT(ScaleButton);

void ClickOnceButton::Bind(Binder& bind) {
  bind.Field("disable-time", disableTime);
  bind.Field("once", once);
}

void ClickOnceButton::Awake() {
  button = GetNode().GetComponent<Button>();
  if (Button* b = button.Get()) {
    b->onClick.Add(this, &ClickOnceButton::OnClick);
  }
}

void ClickOnceButton::OnDestroy() {
  // Zero means that no reset is waiting. The engine is checked first because it may already be
  // gone at this point.
  if (pendingReset != 0 && Engine::INSTANCE != nullptr) {
    Engine::Get().GetScheduler().Cancel(pendingReset);
  }
  if (Button* b = button.Get()) {
    b->onClick.RemoveOwner(this);
  }
}

void ClickOnceButton::OnClick() {
  if (Button* b = button.Get()) {
    b->SetInteractable(false);
  }
  // With `once` set no timer starts, and the button stays disabled until Reset is called.
  if (!once) {
    pendingReset = Engine::Get().GetScheduler().Delay(*this, disableTime, [this] {
      // Cleared as the timer fires, so OnDestroy does not cancel a finished task.
      pendingReset = 0;
      Reset();
    });
  }
}

void ClickOnceButton::Reset() {
  if (Button* b = button.Get()) {
    b->SetInteractable(true);
  }
}

void ScaleButton::Bind(Binder& bind) {
  bind.Field("punch", scale);
  bind.Field("duration", duration);
}

void ScaleButton::Awake() {
  button = GetNode().GetComponent<Button>();
  if (Button* b = button.Get()) {
    b->onClick.Add(this, &ScaleButton::OnClick);
  }
}

void ScaleButton::OnDestroy() {
  if (Button* b = button.Get()) {
    b->onClick.RemoveOwner(this);
  }
}

void ScaleButton::OnClick() {
  // A punch still running jumps to its end first, so the scale always swings about where it rests; other tweens
  // on the button (a fade, a move) go on.
  if (scaleTweener) {
    scaleTweener.Complete();
  }
  scaleTweener = Tweens::PunchScale(GetNode(), glm::vec2(scale), duration, 1, 1.0f);
}

void GraphicExtend::UpdateColorAlpha(Graphic& graphic, float alpha) { graphic.SetColorAlpha(alpha); }

}  // namespace lk
