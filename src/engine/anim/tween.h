#pragma once

#include <functional>
#include <memory>

#include "engine/anim/ease.h"
#include "engine/scene/object.h"

namespace lk {

class Tween;

// A weak hold on a running tween, for changing and stopping it; it turns null when the tween ends. Setters
// return the handle so that they chain: Tweens::Scale(node, 1.2f, 0.3f).SetEase(Ease::OUT_BACK).OnComplete(f).
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(Tween* tween);

  bool Active() const { return Get() != nullptr; }
  explicit operator bool() const { return Active(); }
  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  // -1 loops for ever; yoyo plays every second loop backwards.
  TweenHandle& SetLoops(int count, bool yoyo = false);
  // Runs on real time, through pauses and time scale.
  TweenHandle& SetUnscaled(bool value = true);
  TweenHandle& OnComplete(std::function<void()> callback);
  TweenHandle& OnUpdate(std::function<void()> callback);
  void Pause();
  void Play();
  // Stops where it is; with `complete` it first jumps to its end and calls its completion.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  bool Playing() const;
  float Duration() const;
  Tween* Get() const;

 private:
  Tween* tween = nullptr;
  std::weak_ptr<void> token;
};

// One animation of a value over time, owned by the tween runner. It is bound to an owner (usually the node it
// moves) and ends silently when the owner goes. A tween of zero length completes on the next frame.
class Tween : public Object {
 public:
  using Apply = std::function<void(float eased)>;

  Tween(const Object& owner, float duration, std::function<void()> begin, Apply apply);
  ~Tween() override;

  // Advances by `seconds`; false once finished (completion already called).
  bool Advance(float seconds);
  void Finish();
  bool OwnedBy(const Object& object) const { return owner.lock() == object.Token().lock(); }
  float Duration() const { return duration; }
  float FullDuration() const;
  // Moves to a time from the start (delay excluded); used by sequences.
  void Goto(float time);
  bool Unscaled() const { return unscaled; }

  Ease ease = Ease::OUT_QUAD;
  float delay = 0.0f;
  int loops = 1;
  bool yoyo = false;
  bool unscaled = false;
  bool paused = false;
  bool killed = false;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;

 private:
  void Start();

  std::weak_ptr<void> owner;
  float duration;
  std::function<void()> begin;
  Apply apply;
  float elapsed = 0.0f;
  bool started = false;
};

}  // namespace lk
