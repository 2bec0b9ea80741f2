/*
 * Holds tweens in two lists so that callbacks can start and kill tweens while the frame's step is
 * walking over them. New ones wait in added until the next Run, and killed ones are only marked,
 * then erased after the loop.
 */
#include "engine/anim/tween_runner.h"

#include "engine/anim/tween.h"
#include "engine/core/clocks.h"

namespace lk {

TweenRunner::TweenRunner(const Clocks& clocks) : clocks(clocks) {}

TweenRunner::~TweenRunner() = default;

Tween& TweenRunner::Add(std::unique_ptr<Tween> tween) {
  // The reference outlives the move between lists, since only the owning pointer moves.
  Tween& ref = *tween;
  added.push_back(std::move(tween));
  return ref;
}

void TweenRunner::Run() {
  for (auto& tween : added) {
    tweens.push_back(std::move(tween));
  }
  added.clear();
  running = true;
  bool finished = false;
  const float scaled = clocks.DeltaTime();
  const float unscaled = clocks.UnscaledDeltaTime();
  for (std::size_t i = 0; i < tweens.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Tween& tween = *tweens[i];
    if (!tween.Advance(tween.Unscaled() ? unscaled : scaled)) {
      tween.killed = true;
      finished = true;
    }
  }
  running = false;
  if (finished) {
    std::erase_if(tweens, [](const auto& tween) { return tween->killed; });
  }
}

void TweenRunner::KillOwner(const Object& owner, bool complete) {
  for (auto* list : {&tweens, &added}) {
    // Walks by index because a completion may add tweens and reallocate the list. The entries stay
    // until the next Run erases them.
    for (std::size_t i = 0; i < list->size(); ++i) {  // NOLINT(modernize-loop-convert)
      Tween& tween = *(*list)[i];
      if (!tween.killed && tween.OwnedBy(owner)) {
        if (complete) tween.Finish();
        tween.killed = true;
      }
    }
  }
}

}  // namespace lk
