#include "presentation/ui/ui_motion.h"

#include <algorithm>

#include "engine/core/clocks.h"
#include "engine/core/engine.h"
#include "engine/core/routine.h"

namespace lk {
namespace {

// The overshoot of the back curves: about a tenth beyond the end.
constexpr float kBack = 1.70158f;

Routine Run(float seconds, Ease ease, std::function<void(float)> apply, std::function<void()> complete) {
  const Clocks& clocks = Engine::Get().GetClocks();
  const double start = clocks.GameTime();
  while (seconds > 0.0f) {
    const float t = static_cast<float>((clocks.GameTime() - start) / seconds);
    if (t >= 1.0f) {
      break;
    }
    apply(UiMotion::Evaluate(ease, t));
    co_await NextFrame();
  }
  apply(UiMotion::Evaluate(ease, 1.0f));
  if (complete) {
    complete();
  }
}

}  // namespace

float UiMotion::Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::LINEAR: return t;
    case Ease::OUT_QUAD: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::OUT_BACK: {
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::IN_BACK: return (kBack + 1.0f) * t * t * t - kBack * t * t;
  }
  return t;
}

TaskId UiMotion::Play(const Object& owner, float seconds, Ease ease, std::function<void(float)> apply,
                      std::function<void()> complete) {
  return Engine::Get().GetScheduler().Start(owner, Run(seconds, ease, std::move(apply), std::move(complete)));
}

void UiMotion::Stop(TaskId id) {
  if (id != 0 && Engine::INSTANCE != nullptr) {
    Engine::Get().GetScheduler().Cancel(id);
  }
}

}  // namespace lk
