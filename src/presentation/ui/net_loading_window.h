#pragma once

#include <functional>

#include "engine/core/scheduler.h"
#include "presentation/ui/window_base.h"

namespace lk {

// The overlay shown while a real-money purchase runs: the screen dims and a ring turns. It stays until Hide, or
// with a time hides itself after it, running its callback first.
class NetLoadingWindow : public WindowBase {
  LK_COMPONENT(NetLoadingWindow)
 public:
  static constexpr float kForever = -1.0f;

  void Show(std::function<void()> cb, float time);
  // Takes the overlay away at once, with no closing animation.
  void Hide() { Remove(); }

  float CountDown() const { return countDown; }
  void SetCountDown(float value) { countDown = value; }

  void Bind(Binder& bind) override;
  void AddEvent() override;

 private:
  Handle<Node> spinner;
  float countDown = kForever;
  std::function<void()> callBack;
  TaskId pendingHide = 0;
};

}  // namespace lk
