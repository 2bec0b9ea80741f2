#pragma once

#include <functional>

#include "engine/core/scheduler.h"

namespace lk {

class Object;

enum class Ease { LINEAR, OUT_QUAD, OUT_BACK, IN_BACK };

// The interface's timed motions: a value runs from 0 to 1 over some seconds of game time through an easing
// curve, and `apply` places the element at each frame. The motion belongs to `owner` and stops unseen when the
// owner goes; `complete` runs once, after the last `apply`.
class UiMotion {
 public:
  static float Evaluate(Ease ease, float t);
  static TaskId Play(const Object& owner, float seconds, Ease ease, std::function<void(float eased)> apply,
                     std::function<void()> complete = {});
  static void Stop(TaskId id);
};

}  // namespace lk
