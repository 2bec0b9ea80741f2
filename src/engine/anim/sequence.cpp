/*
 * Collects tweens and callbacks with start times and plays them as one linear tween. Play moves
 * the parts into a shared list, and its apply function turns overall progress back into seconds
 * and drives each part that is due.
 */
#include "engine/anim/sequence.h"

#include <algorithm>

#include "engine/anim/tween_runner.h"
#include "engine/core/engine.h"
#include "engine/core/fault.h"

namespace lk {

Sequence& Sequence::Append(std::unique_ptr<Tween> tween) { return Insert(end, std::move(tween)); }

Sequence& Sequence::Join(std::unique_ptr<Tween> tween) {
  const float at = lastStart;
  Insert(at, std::move(tween));
  return *this;
}

Sequence& Sequence::Insert(float at, std::unique_ptr<Tween> tween) {
  // The delay counts towards the length: a tween of 0.5 with a delay of 0.2 inserted at 1 moves
  // the end to at least 1.7.
  const float length = tween->delay + std::max(0.0f, tween->FullDuration());
  lastStart = at;
  end = std::max(end, at + length);
  parts.push_back({at, std::move(tween), nullptr});
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  end += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  lastStart = end;
  parts.push_back({end, nullptr, std::move(callback)});
  return *this;
}

TweenHandle Sequence::Play() {
  // The list is shared because std::function needs a copyable callable, and the parts hold unique
  // pointers.
  auto shared = std::make_shared<std::vector<Part>>(std::move(parts));
  parts.clear();
  const float total = end;
  auto apply = [shared, total](float t) {
    const float time = t * total;
    for (Part& part : *shared) {
      if (part.done || time + 1e-6f < part.start) continue;
      if (part.callback) {
        part.done = true;
        Fault::Guard("sequence callback", part.callback);
        continue;
      }
      const float local = time - part.start - part.tween->delay;
      if (local < 0.0f) continue;
      const float length = std::max(0.0f, part.tween->FullDuration());
      // A long frame can pass a whole part, so it is finished rather than skipped, before parts
      // later in the list are handled.
      if (local >= length) {
        part.done = true;
        part.tween->Finish();
      } else {
        part.tween->Goto(local);
      }
    }
  };
  auto tween = std::make_unique<Tween>(owner, total, nullptr, apply);
  tween->ease = Ease::LINEAR;
  return TweenHandle(&Engine::Get().Tweens().Add(std::move(tween)));
}

}  // namespace lk
