#pragma once

#include <string>

namespace lk {

// What the game knows of the machine it runs on.
class Device {
 public:
  // The language of the user's locale as a tag such as "zh-TW", "zh-CN", "en", "ja" or "ko" (from LC_ALL,
  // LC_MESSAGES or LANG); "en" when none is set.
  static std::string LanguageTag();
};

}  // namespace lk
