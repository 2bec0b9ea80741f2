#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Button;
class Label;
class LocalizationText;

// The home screen's one-click merge button: its name while the boost is off, the time left (or "永久") while it
// runs. A press merges at once while the boost runs, and otherwise opens the offer.
class OneClickMergeButton : public Component {
  LK_COMPONENT(OneClickMergeButton)
 public:
  void Refresh();
  void OnEachRefresh(int ms);
  void OnClick();

  void Bind(Binder& bind) override;
  void Start() override;
  void OnDestroy() override;

 private:
  Handle<Button> button;
  Handle<LocalizationText> nameTxt;
  Handle<Label> countDownTxt;
};

}  // namespace lk
