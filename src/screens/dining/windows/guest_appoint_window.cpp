/*
 * Presents a special guest's appointment and lays the window out by the stage held in the shared
 * record. Init wires the buttons, stores the record and calls Refresh, which chooses the layout;
 * SliderRefresh updates the time left and goes back to Refresh once the record has moved past the
 * sure stage. ReviveBtn and CancelBtn each raise their event and close, and the answered flag lets
 * only the first of them through.
 */
#include "screens/dining/windows/guest_appoint_window.h"

#include <algorithm>
#include <string>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "foundation/util/date_util.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "rules/records/model/guest_data.h"
#include "screens/dining/dining_ports.h"

namespace lk {

LK_REGISTER_COMPONENT(GuestAppointWindow);
LK_REGISTER_WINDOW(GuestAppointWindow, "Prefab/Window/GuestAppointWindow/GuestAppointWindow");

namespace {
constexpr const char* BANNER_PLACEMENT = "guest_appoint_banner";
constexpr const char* ACTIVE_SPRITE = "texture/ui/btn_jade";
constexpr const char* SURE_GRAY_SPRITE = "texture/ui/btn_grey";
}  // namespace

void GuestAppointWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("cancelBtn", cancelBtn);
  bind("reviveBtn", reviveBtn);
  bind("contentText", contentText);
  bind("reviveText", reviveText);
  bind("moneyText", moneyText);
  bind("sliderText", sliderText);
  bind("guestImage", guestImage);
  bind("sliderImage", sliderImage);
  bind("appointSureLayout", appointSureLayout);
  bind("moneyLayout", moneyLayout);
  bind("sliderLayout", sliderLayout);
}

void GuestAppointWindow::Start() { DiningPorts::ShowBanner(BANNER_PLACEMENT); }

void GuestAppointWindow::Init(std::shared_ptr<SpecialGuestData> data) {
  // Wiring happens once, so a repeated Init does not make one click count twice. The main button's
  // x is read here, before CancelState can move it to 0.
  if (!wired) {
    wired = true;
    reviveHomeX = reviveBtn->GetNode().LocalPosition().x;
    cancelBtn->onClick.Add(this, &GuestAppointWindow::CancelBtn);
    reviveBtn->onClick.Add(this, &GuestAppointWindow::ReviveBtn);
  }
  guestData = std::move(data);
  if (guestData == nullptr) {
    Close();
    return;
  }
  LanguageInit();
  Refresh();
}

void GuestAppointWindow::LanguageInit() {
  const std::string id = std::to_string(guestData->id);
  if (title) {
    title->SetKeyWithParam("special_guest_appoint", {{"guest_" + id + "_name", true}});
  }
  moneyText->SetText("  +" + std::to_string(guestData->coinSet));
  moneyLayout->SetActive(true);
  if (TextureMgr::INSTANCE != nullptr) {
    guestImage->SetSprite(TextureMgr::INSTANCE->GetGuestPic(guestData->id));
  }
}

// What the window offers follows the appointment's stage; outside the three stages it has nothing to offer.
void GuestAppointWindow::Refresh() {
  if (guestData == nullptr) {
    return;
  }
  auto* buttonImage = reviveBtn->GetNode().GetComponent<Image>();
  switch (guestData->guestFlow) {
    case SpecialGuestFlow::APPOINT_WAITING:
      CancelState(true);
      reviveText->SetKeyWithParam("common_confirm");
      reviveBtn->SetInteractable(true);
      if (buttonImage != nullptr) {
        buttonImage->SetSprite(ACTIVE_SPRITE);
      }
      sliderLayout->SetActive(false);
      break;
    // The collect label already shows here, but the button stays grey and cannot be pressed until
    // the time is up.
    case SpecialGuestFlow::APPOINT_SURE:
      CancelState(true);
      reviveText->SetKeyWithParam("common_get");
      if (buttonImage != nullptr) {
        buttonImage->SetSprite(SURE_GRAY_SPRITE);
      }
      reviveBtn->SetInteractable(false);
      sliderLayout->SetActive(true);
      SliderRefresh();
      break;
    case SpecialGuestFlow::APPOINT_FINISHED:
      CancelState(false);
      reviveText->SetKeyWithParam("common_get");
      if (buttonImage != nullptr) {
        buttonImage->SetSprite(ACTIVE_SPRITE);
      }
      reviveBtn->SetInteractable(true);
      // The address of the guestData member serves as an owner key of its own. A repeated Refresh
      // in this stage therefore replaces the coin effect instead of stacking it, and listeners
      // added under other owners stay in place.
      onRevive.RemoveOwner(&guestData);
      onRevive.Add(&guestData, [this] { FlyCoins(); });
      sliderLayout->SetActive(false);
      break;
    // Returns instead of breaking, so no content is set on a window that is closing.
    default: Close(); return;
  }
  ShowSureContent();
}

void GuestAppointWindow::CancelState(bool shown) {
  cancelBtn->GetNode().SetActive(shown);
  Node& revive = reviveBtn->GetNode();
  const glm::vec3 at = revive.LocalPosition();
  // The x comes from the stored home position because the current one may already be 0; y and z
  // are kept.
  revive.SetLocalPosition(glm::vec3(shown ? reviveHomeX : 0.0f, at.y, at.z));
}

void GuestAppointWindow::ShowSureContent() {
  appointSureLayout->SetActive(true);
  // An hourSet of 6 picks the "later" key, 7 picks the "tomorrow" key.
  const char* when =
      guestData->hourSet < LATER_HOURS_BELOW ? "special_guest_time_later" : "special_guest_time_tomorrow";
  contentText->SetKeyWithParam("special_guest_word_" + std::to_string(guestData->id), {{when, true}});
}

void GuestAppointWindow::SliderRefresh() {
  if (guestData == nullptr) {
    return;
  }
  // Hours become milliseconds in 64 bits, as 600 hours would already overflow a 32-bit int. With
  // hourSet 2 the total is 7200000; after 1800000 ms of waiting, 5400000 remain and the slider is
  // filled to 0.25.
  const std::int64_t total = static_cast<std::int64_t>(guestData->hourSet) * 3600000;
  const std::int64_t waited = guestData->GetWaitTime();
  if (total - waited > 0) {
    sliderText->SetText(DateUtil::ConvertMilliSecond(total - waited));
    sliderImage->SetFillAmount(std::clamp(static_cast<float>(waited) / static_cast<float>(total), 0.0f, 1.0f));
    return;
  }
  // Time is up: once the guest has turned his record to finished, show the collect stage.
  if (guestData->guestFlow != SpecialGuestFlow::APPOINT_SURE) {
    // Refresh itself calls SliderRefresh in the sure stage, so calling it while guestFlow still
    // says sure would recurse without end.
    Refresh();
  }
}

void GuestAppointWindow::FlyCoins() {
  if (EffectMgr::INSTANCE != nullptr) {
    EffectMgr::INSTANCE->PlayCoinFlyToBar(glm::vec2(0.0f), COIN_ICONS, SortingLayerEnum::UI);
  }
}

void GuestAppointWindow::ReviveBtn() {
  if (answered || !Interactable()) {
    return;
  }
  // Set before the event is raised, so a listener that leads back to either button finds the
  // window already answered.
  answered = true;
  onRevive.Raise();
  Close();
}

void GuestAppointWindow::CancelBtn() {
  if (answered || !Interactable()) {
    return;
  }
  answered = true;
  onCancel.Raise();
  Close();
}

void GuestAppointWindow::Close() {
  // A window already closing or removed stops here, so a repeated Close does not hide the banner
  // again.
  if (IsClosing() || IsRemoved()) {
    return;
  }
  DiningPorts::HideBanner();
  WindowBase::Close();
}

}  // namespace lk
