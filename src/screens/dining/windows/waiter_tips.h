#pragma once

#include "engine/anim/tween.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"

namespace lk {

class Guest;
class Image;
class LocalizationText;
class Node;
struct DemandData;

// The waiter's hint: a speech bubble that slides in at the left edge, names a dish a waiting guest still lacks
// and, for beginners, points at that dish's build button. It leaves after five seconds, on a tap, or as soon as
// the room is dragged. It does not pause the room.
class WaiterTips : public WindowBase, public IPointerClickHandler {
  LK_COMPONENT(WaiterTips)
 public:
  static constexpr float SLIDE_SECONDS = 0.25f;
  static constexpr float FADE_SECONDS = 0.25f;
  static constexpr float SHOW_SECONDS = 5.0f;
  static constexpr float POINTER_DELAY = 0.05f;
  static constexpr int BEGINNER_LEVEL = 4;

  void Bind(Binder& bind) override;
  void AddEvent() override;
  void RemoveEvent() override;
  void TransIn(Action complete) override;
  void OnPointerClick(PointerEvent& event) override;

  void Init(const Guest& guest, const DemandData& data);
  void ShowTips();
  void HideTips();
  bool Removing() const { return removing; }

 private:
  void LanguageText(const Guest& guest, const DemandData& data);
  void OnSceneDrag(glm::vec2) { HideTips(); }

  Handle<Image> dishImg;
  Handle<LocalizationText> contentText;
  Handle<Node> tipsGroup;
  TweenHandle moveTweener;
  TweenHandle autoHideCor;
  float shownX = 0.0f;
  bool removing = false;
};

}  // namespace lk
