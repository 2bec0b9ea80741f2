/*
 * Lists languages as rows and keeps the tick on the player's current one. A click only stores the
 * choice through UserSvr; the ticks are worked out again when the window hears
 * SWITCH_LANGUAGE_EVENT.
 */
#include "screens/panels/profile/switch_language_window.h"

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/records/profile/user_data.h"
#include "rules/records/profile/user_svr.h"

namespace lk {

LK_REGISTER_COMPONENT(LanguageItem);
LK_REGISTER_COMPONENT(SwitchLanguageWindow);
LK_REGISTER_WINDOW(SwitchLanguageWindow, "Prefab/Window/User/SwitchLanguage/SwitchLanguageWindow");

void LanguageItem::Bind(Binder& bind) {
  // Field fills an int, so the enum passes through one; UNKNOWN stands if nothing is written to
  // it.
  int value = static_cast<int>(LanguageEnum::UNKNOWN);
  bind.Field("language", value);
  languageEnum = static_cast<LanguageEnum>(value);
  bind("btn", btn);
  bind("icon", icon);
}

void LanguageItem::Start() {
  CheckSelectSStatus();
  btn->onClick.Add(this, &LanguageItem::SetSelected);
}

// The tick is derived from the stored language each time; without a user service no row is ticked.
void LanguageItem::CheckSelectSStatus() {
  icon->SetActive(UserSvr::INSTANCE != nullptr && UserSvr::INSTANCE->Get().languageEnum == languageEnum);
}

bool LanguageItem::Ticked() const { return icon->ActiveSelf(); }

void LanguageItem::SetSelected() {
  if (UserSvr::INSTANCE != nullptr) {
    UserSvr::INSTANCE->UpdateLanguage(languageEnum);
  }
}

void SwitchLanguageWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("languageList", languageList);
}

void SwitchLanguageWindow::AddEvent() {
  // Cleared first, so a repeated call does not list rows twice. Children without a LanguageItem
  // are skipped.
  languageItemList.clear();
  for (const auto& child : languageList->Children()) {
    if (auto* item = child->GetComponent<LanguageItem>()) {
      languageItemList.emplace_back(item);
    }
  }
  LocalizationMgr::SWITCH_LANGUAGE_EVENT.Add(this, &SwitchLanguageWindow::OnSwitchLanguage);
}

void SwitchLanguageWindow::RemoveEvent() { LocalizationMgr::SWITCH_LANGUAGE_EVENT.RemoveOwner(this); }

void SwitchLanguageWindow::OnSwitchLanguage() {
  // Each row is checked again, so the old language loses its tick as the new one gains it.
  for (Handle<LanguageItem>& item : languageItemList) {
    if (LanguageItem* row = item.Get()) {
      row->CheckSelectSStatus();
    }
  }
}

}  // namespace lk
