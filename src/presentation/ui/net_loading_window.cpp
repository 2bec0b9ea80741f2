/*
 * Shows a spinner until an optional time limit runs out, then runs the caller's callback and
 * closes the window. Each Show replaces the callback and cancels the timer of the one before, so
 * only the latest limit counts.
 */
#include "presentation/ui/net_loading_window.h"

#include <cmath>

#include "engine/anim/tweens.h"
#include "engine/core/engine.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/ui/window_registry.h"

namespace lk {

LK_REGISTER_COMPONENT(NetLoadingWindow);
LK_REGISTER_WINDOW(NetLoadingWindow, "Prefab/Window/Network/NetLoadingWindow");

namespace {

constexpr float kTurnSeconds = 1.0f;

}  // namespace

void NetLoadingWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind.Optional("spinner", spinner);
}

void NetLoadingWindow::AddEvent() {
  if (Node* ring = spinner.Get()) {
    // Linear easing keeps the speed even where one turn meets the next.
    Tweens::Rotate(*ring, -360.0f, kTurnSeconds).SetEase(Ease::LINEAR).SetLoops(-1).SetUnscaled();
  }
}

void NetLoadingWindow::Show(std::function<void()> cb, float time) {
  countDown = time;
  callBack = std::move(cb);
  Scheduler& scheduler = Engine::Get().GetScheduler();
  if (pendingHide != 0) {
    scheduler.Cancel(pendingHide);
    pendingHide = 0;
  }
  // With kForever no timer is set, so the callback is stored but not run from here.
  if (std::abs(time - kForever) < 0.001f) {
    return;
  }
  pendingHide = scheduler.Delay(*this, time, [this] {
    pendingHide = 0;
    if (callBack) {
      callBack();
    }
    Close();
  });
}

}  // namespace lk
