#pragma once

#include <array>
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"

namespace lk {

class Armature;
class Label;

// The opening story of a first play: five clips play one after another while seven lines come and go on a fixed
// schedule; when the last is up a hint fades in, and only then does a tap play the closing clip, fade the texts
// and take the story away. It cannot be skipped.
class OpenSceneAnimation : public WindowBase {
  LK_COMPONENT(OpenSceneAnimation)
 public:
  static constexpr std::array<const char*, 5> aniName = {"1", "2", "3", "4", "5"};
  static constexpr std::array<float, 5> aniNeedTime = {5.0f, 5.0f, 2.5f, 5.0f, 4.0f};

  void Bind(Binder& bind) override;
  void Play(std::function<void()> complete);
  void TransIn(Action complete) override;
  void BgMaskOnClick();
  bool CanClick() const { return canClick; }

 private:
  void PlayClip(const char* clip);
  void At(float seconds, std::function<void()> action);
  void FadeIn(Label& label, float seconds, bool easeInOut);
  void FadeOut(Label& label, float seconds, bool easeInOut, bool deactivate);
  void ShowLines(int clipIndex);

  Handle<Armature> armatureComponent;
  std::array<Handle<Label>, 7> dialogText;
  Handle<Label> ClickToNextTips;
  bool canClick = false;
  std::function<void()> complete;
};

// The story's full-screen tap catcher.
class OpenSceneAnimationBgMask : public Component {
  LK_COMPONENT(OpenSceneAnimationBgMask)
 public:
  void Awake() override;
};

}  // namespace lk
