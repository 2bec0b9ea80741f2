#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/tween.h"

namespace lk {

// Tweens played one after another or side by side, built first and then started as one tween:
//
//   Sequence seq(node);
//   seq.Append(Tweens::Make::Scale(node, 1.2f, 0.2f)).Append(Tweens::Make::Scale(node, 1.0f, 0.1f));
//   seq.AppendInterval(0.5f).AppendCallback([&] { ... });
//   TweenHandle handle = seq.Play();
//
// Each part takes its start values when its time comes, so two moves in a row chain.
class Sequence {
 public:
  explicit Sequence(const Object& owner) : owner(owner) {}

  Sequence& Append(std::unique_ptr<Tween> tween);
  // Starts with the part appended last.
  Sequence& Join(std::unique_ptr<Tween> tween);
  Sequence& Insert(float at, std::unique_ptr<Tween> tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  float Duration() const { return end; }
  // Hands the parts to the tween runner as one tween; the sequence is empty afterwards.
  TweenHandle Play();

 private:
  struct Part {
    float start;
    std::unique_ptr<Tween> tween;
    std::function<void()> callback;
    bool done = false;
  };

  const Object& owner;
  std::vector<Part> parts;
  float lastStart = 0.0f;
  float end = 0.0f;
};

}  // namespace lk
