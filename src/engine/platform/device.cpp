/*
 * Picks the language from the first locale variable that is set and not empty, keeping the region
 * only to tell zh-TW from zh-CN.
 */
#include "engine/platform/device.h"

#include <cstdlib>

namespace lk {

std::string Device::LanguageTag() {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(name); value != nullptr && value[0] != '\0') {
      locale = value;
      break;
    }
  }
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) {
    return "en";
  }
  // Encoding and modifier go first: "zh_HK.UTF-8" becomes "zh_HK", then "zh" and "HK", which gives
  // "zh-TW".
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::string language = locale.substr(0, locale.find('_'));
  const std::string region = locale.find('_') == std::string::npos ? "" : locale.substr(locale.find('_') + 1);
  if (language == "zh") {
    if (region == "TW" || region == "HK" || region == "MO") return "zh-TW";
    return "zh-CN";
  }
  return language;
}

}  // namespace lk
