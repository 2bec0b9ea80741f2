/*
 * Removes the player's backup from the server and then wipes the local data and ends the game.
 * OnConfirmBtnClick starts the removal, and its success callback runs WipeAndQuit, which ends in
 * QuitLater. These steps are static or capture nothing, so they still work if the window closes
 * before the server replies.
 */
#include "screens/panels/profile/reset_data_window.h"

#include "engine/core/engine.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/widgets/button.h"
#include "foundation/clock/refresh_mgr.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/util/log.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/backup/backup_data_recovery_svr.h"
#include "rules/records/service/main_svr.h"

namespace lk {

LK_REGISTER_COMPONENT(ResetDataWindow);
LK_REGISTER_WINDOW(ResetDataWindow, "Prefab/Window/User/ResetDataWindow");

void ResetDataWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("closeButton", closeButton);
  bind("confirmButton", confirmButton);
  bind("cancelButton", cancelButton);
}

void ResetDataWindow::AddEvent() {
  closeButton->onClick.Add(this, [this] { Close(); });
  cancelButton->onClick.Add(this, [this] { Close(); });
  confirmButton->onClick.Add(this, &ResetDataWindow::OnConfirmBtnClick);
}

namespace {

// A free function, since the callbacks that use it hold no window.
void Toast(const std::string& text) {
  if (WindowMgr::INSTANCE != nullptr) {
    WindowMgr::INSTANCE->ShowToast(text, ResetDataWindow::kToastSeconds, 0.3f, 0.2f);
  }
}

}  // namespace

// Saving is switched off before the reset, because the game keeps running until the delayed quit
// and a save in that time could write progress back.
void ResetDataWindow::WipeAndQuit(const std::string& toastText) {
  if (MainSvr::INSTANCE != nullptr) {
    MainSvr::INSTANCE->DisableSaveData();
    MainSvr::INSTANCE->Reset();
  }
  // The toast is given the same two seconds as the quit delay, so the message can be read before
  // the game ends.
  Toast(toastText);
  QuitLater();
}

void ResetDataWindow::QuitLater() {
  // The quit is the application's, not the window's: it comes even if the window has gone.
  if (RefreshMgr::INSTANCE != nullptr) {
    RefreshMgr::INSTANCE->DelayDo(kQuitDelaySeconds, [] {
      // The engine is looked up when the delay ends, not when it is set.
      if (Engine::INSTANCE != nullptr) {
        Engine::INSTANCE->RequestQuit();
      }
    });
  }
}

void ResetDataWindow::OnConfirmBtnClick() {
  if (BackupDataRecoverySvr::INSTANCE == nullptr) {
    Log::Error("no backup service to remove the server's copy");
    Toast(LocalizationMgr::INSTANCE.GetLocalizationText("reset_data_fail"));
    return;
  }
  BackupDataRecoverySvr::INSTANCE->RemoveServerBackupData(
      [] { WipeAndQuit(LocalizationMgr::INSTANCE.GetLocalizationText("reset_data_success")); },
      [](int code, const std::string& message) {
        Log::Warning("remove server backup failed: {0} {1}", code, message);
        Toast(LocalizationMgr::INSTANCE.GetLocalizationText("reset_data_fail"));
      });
}

}  // namespace lk
