/*
 * Answers questions about the device from three stored facts, which SetFacts replaces together and
 * Reset returns to their defaults.
 */
#include "rules/online/sdk/platform.h"

#include <algorithm>
#include <cctype>

#include "engine/core/static_state.h"

namespace lk {
namespace {
const bool kReset = StaticState::Register([] { Platform::Reset(); });
}  // namespace

bool Platform::IsIPad() {
  // Works on a copy, so the stored model keeps its spelling: " iPad7,5 " becomes "ipad7,5" and
  // matches.
  std::string text = model;
  // The parameter is unsigned char because std::isspace is undefined for negative values, which a
  // plain char can hold.
  const auto notSpace = [](unsigned char c) { return std::isspace(c) == 0; };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
  // base() turns the reverse iterator into the position just after the last non-space, so only the
  // trailing blanks go.
  text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text.starts_with("ipad");
}

std::string Platform::PlatformName() {
  // Tested first, so the model has no say on Android, even if it begins with "ipad".
  if (IsAndroid()) return "Android";
  return IsIPad() ? "iPad" : "iPhone";
}

void Platform::SetFacts(bool isAndroid, bool isEditor, std::string deviceModel) {
  android = isAndroid;
  editor = isEditor;
  model = std::move(deviceModel);
}

void Platform::Reset() { SetFacts(true, false, "desktop"); }

}  // namespace lk
