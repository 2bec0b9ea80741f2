#pragma once

#include <memory>

#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"

namespace lk {

class Button;
class Image;
class Label;
class LocalizationText;
class Node;
struct SpecialGuestData;

// The special guest's appointment: who he is, the coins he offers and his words, and by the appointment's
// stage a confirm button, the time left, or the collect button. It reads the live record, so the stage it shows
// follows the guest's own count-down. The guest hears the main button through onRevive.
class GuestAppointWindow : public WindowBase {
  LK_COMPONENT(GuestAppointWindow)
 public:
  static constexpr int LATER_HOURS_BELOW = 7;
  static constexpr int COIN_ICONS = 3;

  void Bind(Binder& bind) override;
  void Start() override;
  void OnCloseButton() override { CancelBtn(); }

  void Init(std::shared_ptr<SpecialGuestData> data);
  void Refresh();
  void SliderRefresh();
  void ReviveBtn();
  void CancelBtn();
  void Close() override;

  Event<> onRevive;
  Event<> onCancel;

 private:
  void LanguageInit();
  void ShowSureContent();
  void FlyCoins();
  // The main button stands beside the cancel button, or alone in the middle when there is none.
  void CancelState(bool shown);

  Handle<Button> cancelBtn;
  Handle<Button> reviveBtn;
  Handle<Image> reviveImg;
  Handle<LocalizationText> contentText;
  Handle<LocalizationText> reviveText;
  Handle<Label> moneyText;
  Handle<Label> sliderText;
  Handle<Image> guestImage;
  Handle<Image> sliderImage;
  Handle<Node> appointSureLayout;
  Handle<Node> moneyLayout;
  Handle<Node> sliderLayout;
  std::shared_ptr<SpecialGuestData> guestData;
  bool wired = false;
  bool answered = false;
  float reviveHomeX = 0.0f;
};

}  // namespace lk
