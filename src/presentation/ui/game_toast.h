#pragma once

#include <string>

#include "engine/core/scheduler.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Label;
class Node;

// The short message bubble: it rises and fades in, stays a moment, fades out and destroys itself. Each message
// has its own toast; toasts shown close together overlap. Its alpha is its root's group alpha, and its text is
// broken after every 25 text units so that a line fits the bubble.
class GameToast : public Component {
  LK_COMPONENT(GameToast)
 public:
  static constexpr int kLineUnits = 25;
  // How far the toast rises while it appears: one world unit.
  static constexpr float kRisePixels = 100.0f;
  static constexpr float kLineHeight = 34.0f;
  static constexpr float kBubblePadding = 44.0f;

  void Init();
  void ShowToast(const std::string& msg, float showTime, float appearTime, float disTime);
  void ShowState(bool state);

  // The message with a line break after every 25 UTF-16 units, none at the end.
  static std::string BreakLines(const std::string& msg);

  const std::string& Text() const { return text; }
  Label* MsgText() const { return msgText.Get(); }

  float toastShowTime = 1.0f;
  float toastAppearTime = 0.3f;
  float toastDisTime = 0.2f;
  TaskId showCor = 0;

  void Bind(Binder& bind) override;

 private:
  Handle<Node> toastGroup;
  Handle<Label> msgText;
  std::string text;
};

}  // namespace lk
