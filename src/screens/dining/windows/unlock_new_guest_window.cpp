/*
 * Shows one newly unlocked guest and passes the remaining ids to another window of the same kind.
 * UpdateData takes the first id off its copy of the list for ShowGuest; ClickBtn opens the next
 * window with what is left and closes this one. The answered flag lets that hand-over happen at
 * most once per window.
 */
#include "screens/dining/windows/unlock_new_guest_window.h"

#include "engine/anim/tweens.h"
#include "engine/render/image.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/util/log.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/records/config/guest_config.h"
#include "rules/records/config/guest_config_mgr.h"
#include "screens/dining/dining_ports.h"

namespace lk {

LK_REGISTER_COMPONENT(UnlockNewGuestWindow);
LK_REGISTER_WINDOW(UnlockNewGuestWindow, "Prefab/Window/UnlockNewGuestWindow/UnlockNewGuestWindow", GuestPause::IGNORE);

namespace {
constexpr const char* BANNER_PLACEMENT = "unlock_new_guest_banner";
}

void UnlockNewGuestWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("clickBtn", clickBtn);
  bind("clickBtnText", clickBtnText);
  bind("guestNameText", guestNameText);
  bind("desc", desc);
  bind("guestImg", guestImg);
  bind("lightImage", lightImage);
  bind("sprinkleFlowerLeft", sprinkleFlowerLeft);
  bind("sprinkleFlowerRight", sprinkleFlowerRight);
}

void UnlockNewGuestWindow::Start() {
  DiningPorts::ShowBanner(BANNER_PLACEMENT);
  TurnLight();
}

void UnlockNewGuestWindow::TurnLight() {
  Node& light = lightImage->GetNode();
  // Each tween turns the light by 180 degrees from the angle it has reached and starts the next on
  // completion, so a full turn takes 8 seconds. Linear easing keeps the speed even where two
  // tweens meet.
  Tweens::Rotate(light, light.LocalRotation() - 180.0f, LIGHT_TURN_SECONDS).SetEase(Ease::LINEAR).OnComplete([this] {
    TurnLight();
  });
}

void UnlockNewGuestWindow::AddEvent() { clickBtn->onClick.Add(this, &UnlockNewGuestWindow::ClickBtn); }

void UnlockNewGuestWindow::OnDestroy() {
  // The button may already be gone when the window is destroyed, so the handle is checked first.
  if (Button* button = clickBtn.Get()) {
    button->onClick.RemoveOwner(this);
  }
  WindowBase::OnDestroy();
}

void UnlockNewGuestWindow::UpdateData(const std::vector<int>& newGuestIdList) {
  if (newGuestIdList.empty()) {
    Log::Error("解锁新食客id数据错误");
    Close();
    return;
  }
  guestIdList = newGuestIdList;
  const int id = guestIdList.front();
  // The id has to come off before ShowGuest, which picks the button's label by whether the list is
  // empty. For ids 4, 7 and 9 this window shows 4, keeps 7 and 9, and offers "next".
  guestIdList.erase(guestIdList.begin());
  ShowGuest(id);
}

void UnlockNewGuestWindow::ShowGuest(int id) {
  const GuestConfig* row = GuestConfigMgr::INSTANCE != nullptr ? GuestConfigMgr::INSTANCE->Get(id) : nullptr;
  if (row == nullptr) {
    Log::Warning("新食客数据错误");
    return;
  }
  sprinkleFlowerLeft->Play();
  sprinkleFlowerRight->Play();
  guestNameText->SetKeyWithParam("unlock_guest_name", {{row->name, true}});
  if (TextureMgr::INSTANCE != nullptr) {
    guestImg->SetSprite(TextureMgr::INSTANCE->GetGuestPic(id));
  }
  desc->SetKeyWithParam(row->desc);
  clickBtnText->SetKeyWithParam(guestIdList.empty() ? "common_confirm" : "unlock_guest_btn_next");
}

void UnlockNewGuestWindow::ClickBtn() {
  if (answered || !Interactable()) {
    return;
  }
  // The close button also ends up in ClickBtn, so the flag keeps a second press from opening the
  // next window twice.
  answered = true;
  sprinkleFlowerLeft->StopEmitting();
  sprinkleFlowerRight->StopEmitting();
  if (!guestIdList.empty() && WindowMgr::INSTANCE != nullptr) {
    if (auto* next = WindowMgr::INSTANCE->Show<UnlockNewGuestWindow>()) {
      // UpdateData copies the list, so the next window does not depend on this one staying alive.
      next->UpdateData(guestIdList);
    }
  }
  Close();
}

void UnlockNewGuestWindow::Close() {
  // A repeated Close stops here and leaves the banner alone.
  if (IsClosing() || IsRemoved()) {
    return;
  }
  DiningPorts::HideBanner();
  WindowBase::Close();
}

}  // namespace lk
