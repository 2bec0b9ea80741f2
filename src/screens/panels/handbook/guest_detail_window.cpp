/*
 * Fills one guest's page inside the cookbook and hands its back button over to the cookbook.
 * UpdateView takes a place key and a guest's config, sets the picture and the four texts, and
 * shows the node as its last step. Closing goes through Cookbook::instance, so the page never
 * hides its own node.
 */
#include "screens/panels/handbook/guest_detail_window.h"

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/util/log.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_registry.h"
#include "rules/records/config/guest_config.h"
#include "screens/panels/handbook/cookbook.h"

namespace lk {

LK_REGISTER_COMPONENT(GuestDetailWindow);
// Lives inside the cookbook; the registry lists it too, as a page that holds no guests.
LK_REGISTER_WINDOW(GuestDetailWindow, "Prefab/Window/Handbook/GuestDetailPanel", GuestPause::IGNORE);

void GuestDetailWindow::Bind(Binder& bind) {
  bind("personNameText", personNameText);
  bind("unlockSceneText", unlockSceneText);
  bind("personIntroText", personIntroText);
  bind("personDetailText", personDetailText);
  bind("backBtn", backBtn);
  bind("personImage", personImage);
}

void GuestDetailWindow::Awake() { backBtn->onClick.Add(this, &GuestDetailWindow::BackBtnClick); }

// The listener was added with this page as its owner, so RemoveOwner finds it again. The handle is
// tested first because the button may already be gone.
void GuestDetailWindow::OnDestroy() {
  if (Button* button = backBtn.Get()) {
    button->onClick.RemoveOwner(this);
  }
}

void GuestDetailWindow::UpdateView(const std::string& position, const GuestConfig* guest) {
  // Stored before the test, so after a call with null Guest() returns null too, while the texts
  // stay as they were.
  guestConfigData = guest;
  if (guest == nullptr) {
    Log::Warning("食客数据错误");
    return;
  }
  personImage->SetSprite(TextureMgr::INSTANCE != nullptr ? TextureMgr::INSTANCE->GetGuestPic(guest->id) : "");
  personNameText->SetKeyWithParam(guest->name);
  // The place name is translated here and passed as a finished parameter, since it is wrapped in a
  // colour tag: a name shown as "Harbour" goes in as "<color=#BC4500>Harbour</color>".
  unlockSceneText->SetKeyWithNonLocalizationParam(
      POSITION_KEY, {std::string("<color=") + POSITION_COLOR + ">" +
                     LocalizationMgr::INSTANCE.GetLocalizationText(position) + "</color>"});
  personIntroText->SetKeyWithParam(guest->from);
  personDetailText->SetKeyWithParam(guest->desc);
  GetNode().SetActive(true);
}

void GuestDetailWindow::BackBtnClick() {
  if (Cookbook::instance != nullptr) {
    Cookbook::instance->CloseGuestDetailWindow();
  }
}

}  // namespace lk
