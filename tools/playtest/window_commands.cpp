// The commands that reach every window directly, for the contact sheet of windows: `windows` (the registry),
// `open TYPE` (a window by its registered type name, filled as its opener fills it), `closeall` (every window,
// toast and banner off the screen, and the guests let go) and `language CODE` (the texts in another language, as
// the language list switches them).

#include <string>
#include <string_view>

#include "foundation/localization/language_enum.h"
#include "foundation/localization/localization_mgr.h"
#include "play_command.h"
#include "presentation/ports.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/online/sdk/sdk_mgr.h"
#include "window_openers.h"

namespace lk {
namespace {

WindowMgr& Mgr() {
  if (WindowMgr::INSTANCE == nullptr) {
    throw PlayError("no window manager yet: wait for the home scene");
  }
  return *WindowMgr::INSTANCE;
}

LK_PLAY_COMMAND("windows", [](PlayContext&, const PlayArgs&) {
  nlohmann::json list = nlohmann::json::array();
  for (const WindowRegistry::Entry& entry : WindowRegistry::All()) {
    list.push_back(
        {{"type", entry.typeName}, {"path", entry.path}, {"pausesGuests", entry.guestPause == GuestPause::PAUSE}});
  }
  return nlohmann::json{{"list", list}};
});

LK_PLAY_COMMAND("open", [](PlayContext&, const PlayArgs& a) {
  const std::string& type = a.At(0, "a window type");
  if (WindowRegistry::Find(type) == nullptr) {
    throw PlayError("no window is registered as " + type);
  }
  OpenLikeItsOpener(type);
  return nlohmann::json{{"windows", Mgr().OpenWindowNames()}};
});

LK_PLAY_COMMAND("closeall", [](PlayContext&, const PlayArgs&) {
  // The game closes everything only at a logout, after which the dining room is rebuilt; here it plays on, so
  // the guests that a care window held are let go as that window's own close would.
  const bool held = Mgr().IsPausing();
  Mgr().CloseAllWindow();
  if (held) {
    PresentationPorts::MoveGuestPauseSwitches(1);
  }
  // Taken away without their own close, windows that showed the banner leave it up: take it down too.
  if (SdkMgr::INSTANCE != nullptr) {
    SdkMgr::INSTANCE->HiddenBannerAd("");
  }
  return nlohmann::json::object();
});

LK_PLAY_COMMAND("language", [](PlayContext&, const PlayArgs& a) {
  const std::string& code = a.At(0, "a language code");
  for (LanguageEnum language : LanguageEnumUtil::SelectableLanguageList()) {
    if (LanguageEnumUtil::GetString(language) == code) {
      LocalizationMgr::INSTANCE.SwitchLanguage(language);
      return nlohmann::json{{"language", code}};
    }
  }
  throw PlayError("language takes zh_CN, zh_TW, en, jp or ko");
});

}  // namespace
}  // namespace lk
