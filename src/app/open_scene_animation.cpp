/*
 * Plays the story from a schedule laid out in advance: Play sets a timer for each clip after the
 * first, and ShowLines, run as a clip starts, sets shorter timers for its lines. The timers do not
 * check one another, so a change to a clip's length must be matched with the line delays by hand.
 * canClick is the gate at the end: it is set when the hint has faded in, and the first tap after
 * that clears it and closes the window.
 */
#include "app/open_scene_animation.h"

#include <string>

#include "engine/anim/armature.h"
#include "engine/anim/tweens.h"
#include "engine/core/engine.h"
#include "engine/core/scheduler.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_mgr.h"
#include "presentation/ui/window_registry.h"

namespace lk {

LK_REGISTER_COMPONENT(OpenSceneAnimation);
LK_REGISTER_COMPONENT(OpenSceneAnimationBgMask);
LK_REGISTER_WINDOW(OpenSceneAnimation, "Prefab/Window/OpenSceneAnimation/OpenSceneAnimation");

namespace {

bool IsChinese() {
  const LanguageEnum language = LocalizationMgr::INSTANCE.CurLanguageEnum();
  return language == LanguageEnum::CHINESE_SIMPLIFIED || language == LanguageEnum::CHINESE_TRADITIONAL;
}

}  // namespace

void OpenSceneAnimation::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("armatureComponent", armatureComponent);
  for (std::size_t i = 0; i < dialogText.size(); ++i) {
    bind("dialog" + std::to_string(i + 1) + "Text", dialogText[i]);
  }
  bind("ClickToNextTips", ClickToNextTips);
}

void OpenSceneAnimation::TransIn(Action) {}

void OpenSceneAnimation::At(float seconds, std::function<void()> action) {
  Engine::Get().GetScheduler().Delay(*this, seconds, std::move(action));
}

void OpenSceneAnimation::PlayClip(const char* clip) {
  if (!armatureComponent || !armatureComponent->GetNode().ActiveInHierarchy()) return;
  // Asking again for the clip that is already playing must not start it over.
  if (armatureComponent->CurrentClip() == clip && armatureComponent->Playing()) return;
  armatureComponent->Play(clip, 1, 0.2f);
}

void OpenSceneAnimation::FadeIn(Label& label, float seconds, bool easeInOut) {
  label.GetNode().SetActive(true);
  label.SetColorAlpha(0.0f);
  TweenHandle tween = Tweens::FadeGraphic(label, 1.0f, seconds);
  if (easeInOut) tween.SetEase(Ease::IN_OUT_QUAD);
}

void OpenSceneAnimation::FadeOut(Label& label, float seconds, bool easeInOut, bool deactivate) {
  TweenHandle tween = Tweens::FadeGraphic(label, 0.0f, seconds);
  if (easeInOut) tween.SetEase(Ease::IN_OUT_QUAD);
  if (deactivate) {
    // Held through a Handle and tested on completion, because the label may be destroyed while the
    // fade is still running.
    Handle<Label> handle(&label);
    tween.OnComplete([handle] {
      if (handle) handle->GetNode().SetActive(false);
    });
  }
}

void OpenSceneAnimation::Play(std::function<void()> onComplete) {
  complete = std::move(onComplete);
  // `at` is the running start time: the clips begin at 0, 5, 10, 12.5 and 17.5 seconds, and the
  // sum ends at 21.5. The hint starts at 22.5, and a tap counts from 23.5, when its fade is
  // complete.
  float at = 0.0f;
  for (int i = 0; i < static_cast<int>(aniName.size()); ++i) {
    if (i == 0) {
      ShowLines(0);
    } else {
      At(at, [this, i] { ShowLines(i); });
    }
    at += aniNeedTime[static_cast<std::size_t>(i)];
  }
  // The hint, after the last clip has begun its lines.
  At(at + 1.0f, [this] {
    TweenHandle tween = Tweens::FadeGraphic(*ClickToNextTips, 1.0f, 1.0f);
    tween.OnComplete([this] { canClick = true; });
  });
}

// Each clip hides the line before it and starts the timers of the next ones, in seconds from the clip's start.
void OpenSceneAnimation::ShowLines(int clipIndex) {
  PlayClip(aniName[static_cast<std::size_t>(clipIndex)]);
  Label& l1 = *dialogText[0];
  Label& l2 = *dialogText[1];
  Label& l3 = *dialogText[2];
  Label& l4 = *dialogText[3];
  switch (clipIndex) {
    case 0: At(1.6f, [this] { dialogText[0]->GetNode().SetActive(true); }); break;
    case 1:
      FadeOut(l1, 0.6f, true, true);
      At(2.0f, [this] { FadeIn(*dialogText[1], 0.7f, false); });
      break;
    case 2:
      FadeOut(l2, 0.58f, true, false);
      // The delay equals the second line's fade of 0.58 seconds, so the third appears only as the
      // second is gone.
      At(0.58f, [this] { FadeIn(*dialogText[2], 0.63f, true); });
      break;
    case 3:
      FadeOut(l3, 0.7f, true, true);
      At(1.6f, [this] {
        Label& line = *dialogText[3];
        const LanguageEnum language = LocalizationMgr::INSTANCE.CurLanguageEnum();
        // The smallest size best fit may choose depends on the language: 26 for both Chinese
        // scripts, 23 for Japanese, 0 for the rest.
        const int minSize = IsChinese() ? 26 : (language == LanguageEnum::JAPANESE ? 23 : 0);
        line.SetBestFit(true, minSize, line.FontSize());
        line.GetNode().SetActive(true);
      });
      break;
    case 4:
      FadeOut(l4, 0.42f, true, true);
      At(0.42f, [this] {
        if (IsChinese()) dialogText[4]->SetFontSize(26);
        dialogText[4]->GetNode().SetActive(true);
      });
      At(2.4f, [this] { FadeIn(*dialogText[5], 0.6f, true); });
      At(3.9f, [this] { FadeIn(*dialogText[6], 0.7f, true); });
      break;
    default: break;
  }
}

void OpenSceneAnimation::BgMaskOnClick() {
  if (!canClick) return;
  // Cleared at once, so that another tap during the closing second cannot run `complete` or Remove
  // again.
  canClick = false;
  if (complete) complete();
  PlayClip("6");
  // Only the last three lines are still showing, since later clips faded the first four. These
  // fades last one second, the same as the delay before Remove.
  for (std::size_t i = 4; i < dialogText.size(); ++i) FadeOut(*dialogText[i], 1.0f, false, false);
  FadeOut(*ClickToNextTips, 1.0f, false, false);
  At(1.0f, [this] { Remove(); });
}

void OpenSceneAnimationBgMask::Awake() {
  auto* button = GetNode().GetComponent<Button>();
  if (button == nullptr) return;
  button->onClick.Add(this, [this] {
    // The mask may sit at any depth below the story, so the search climbs until the nearest
    // ancestor that carries it.
    for (Node* at = GetNode().Parent(); at != nullptr; at = at->Parent()) {
      if (auto* story = at->GetComponent<OpenSceneAnimation>()) {
        story->BgMaskOnClick();
        return;
      }
    }
  });
}

}  // namespace lk
