/*
 * Moves a value from start to end and runs the callbacks around it, with a handle that game code
 * uses to adjust the tween. Advance adds up time and either passes the current position to Goto,
 * which eases it and applies it, or hands over to Finish for the last step. The killed flag ties
 * the parts together: once it is set, the handle reads as null and Advance returns false.
 */
#include "engine/anim/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fault.h"

namespace lk {

TweenHandle::TweenHandle(Tween* tween) : tween(tween) {
  if (tween != nullptr) token = tween->Token();
}

Tween* TweenHandle::Get() const {
  // The token is tested before the pointer is read, because the pointer dangles once the tween has
  // been destroyed.
  if (token.expired() || tween == nullptr || tween->killed) return nullptr;
  return tween;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (Tween* t = Get()) t->ease = ease;
  return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (Tween* t = Get()) t->delay = std::max(0.0f, seconds);
  return *this;
}
TweenHandle& TweenHandle::SetLoops(int count, bool yoyo) {
  if (Tween* t = Get()) {
    t->loops = count == 0 ? 1 : count;
    t->yoyo = yoyo;
  }
  return *this;
}
TweenHandle& TweenHandle::SetUnscaled(bool value) {
  if (Tween* t = Get()) t->unscaled = value;
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (Tween* t = Get()) t->onComplete = std::move(callback);
  return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
  if (Tween* t = Get()) t->onUpdate = std::move(callback);
  return *this;
}
void TweenHandle::Pause() {
  if (Tween* t = Get()) t->paused = true;
}
void TweenHandle::Play() {
  if (Tween* t = Get()) t->paused = false;
}
void TweenHandle::Kill(bool complete) {
  if (Tween* t = Get()) {
    if (complete) {
      t->Finish();
    }
    t->killed = true;
  }
}
bool TweenHandle::Playing() const {
  const Tween* t = Get();
  return t != nullptr && !t->paused;
}
float TweenHandle::Duration() const {
  const Tween* t = Get();
  return t != nullptr ? t->Duration() : 0.0f;
}

Tween::Tween(const Object& owner, float duration, std::function<void()> begin, Apply apply)
    : owner(owner.Token()), duration(std::max(0.0f, duration)), begin(std::move(begin)), apply(std::move(apply)) {}

Tween::~Tween() = default;

float Tween::FullDuration() const { return loops < 0 ? -1.0f : duration * static_cast<float>(loops); }

void Tween::Start() {
  if (started) return;
  started = true;
  if (begin) begin();
}

// With a duration of 0.5, three loops and yoyo, time 0.7 lies 0.4 into loop 1, which runs
// backwards, so 0.6 is eased. At time 1.5 all loops are done, so it takes the end of loop 2, which
// is 1. With two loops the last one runs backwards and ends at 0, the start value.
void Tween::Goto(float time) {
  Start();
  if (owner.expired()) return;
  float t = 1.0f;
  if (duration > 0.0f) {
    const float loopsDone = std::floor(time / duration);
    const bool last = loops >= 0 && loopsDone >= static_cast<float>(loops);
    float local = last ? 1.0f : (time - loopsDone * duration) / duration;
    const int loopIndex = static_cast<int>(last ? static_cast<float>(loops - 1) : loopsDone);
    if (yoyo && loopIndex % 2 == 1) local = 1.0f - local;
    t = local;
  }
  apply(EaseValue(ease, t));
  if (onUpdate) onUpdate();
}

void Tween::Finish() {
  if (killed) return;
  // Set before any callback runs, so a completion that kills or finishes this tween again returns
  // at once.
  killed = true;
  if (owner.expired()) return;
  Fault::Guard("tween", [&] {
    const float end = loops < 0 ? duration : duration * static_cast<float>(loops);
    Goto(end);
  });
  if (onComplete) {
    auto callback = std::move(onComplete);
    onComplete = nullptr;
    Fault::Guard("tween completion", callback);
  }
}

bool Tween::Advance(float seconds) {
  // A tween whose owner is gone ends here without calling its completion.
  if (killed || owner.expired()) return false;
  // Returning before time is added keeps a pause from using up the delay or the duration.
  if (paused) return true;
  elapsed += seconds;
  if (elapsed < delay) return true;
  const float time = elapsed - delay;
  const float full = FullDuration();
  if (full >= 0.0f && time >= full) {
    Finish();
    return false;
  }
  Fault::Guard("tween", [&] { Goto(time); });
  // The update callback may have killed the tween during this step.
  return !killed;
}

}  // namespace lk
