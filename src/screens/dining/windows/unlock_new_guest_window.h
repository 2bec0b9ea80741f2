#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "presentation/ui/event_window_mgr.h"
#include "presentation/ui/window_base.h"

namespace lk {

class Button;
class Image;
class LocalizationText;
class ParticleEmitter;

// Greets the guests a new restaurant brings, one to a window: a turning light behind the guest, flowers on both
// sides, his name and a few words about him. "Next" opens the window of the next guest with the rest of the list.
class UnlockNewGuestWindow : public WindowBase, public IGuestUnlockWindow {
  LK_COMPONENT(UnlockNewGuestWindow)
 public:
  static constexpr float LIGHT_TURN_SECONDS = 4.0f;

  void Bind(Binder& bind) override;
  void Start() override;
  void AddEvent() override;
  void OnDestroy() override;
  void OnCloseButton() override { ClickBtn(); }

  void UpdateData(const std::vector<int>& newGuestIdList) override;
  void ClickBtn();
  void Close() override;
  const std::vector<int>& RemainingIds() const { return guestIdList; }

 private:
  void ShowGuest(int id);
  void TurnLight();

  Handle<Button> clickBtn;
  Handle<LocalizationText> clickBtnText;
  Handle<LocalizationText> guestNameText;
  Handle<LocalizationText> desc;
  Handle<Image> guestImg;
  Handle<Image> lightImage;
  Handle<ParticleEmitter> sprinkleFlowerLeft;
  Handle<ParticleEmitter> sprinkleFlowerRight;
  // A copy of the list it was given: the restaurant's own list stays whole.
  std::vector<int> guestIdList;
  bool answered = false;
};

}  // namespace lk
