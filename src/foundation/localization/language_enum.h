#pragma once

#include <string>
#include <vector>

#include "foundation/json/enum_names.h"

namespace lk {

// The languages of the game's texts. The player record keeps the number; 3 and 4 do not exist.
enum class LanguageEnum : int {
  UNKNOWN = -1,
  CHINESE_SIMPLIFIED = 0,
  CHINESE_TRADITIONAL = 1,
  ENGLISH = 2,
  JAPANESE = 5,
  KOREAN = 6,
};
LK_ENUM_NAMES(LanguageEnum, UNKNOWN, CHINESE_SIMPLIFIED, CHINESE_TRADITIONAL, ENGLISH, JAPANESE, KOREAN)

// Language codes of the text table, the languages a start may keep, and the device's language.
class LanguageEnumUtil {
 public:
  static constexpr LanguageEnum DEFAULT_LANGUAGE = LanguageEnum::CHINESE_TRADITIONAL;

  // The languages a start keeps; any other is replaced by DEFAULT_LANGUAGE (the player may still switch to all
  // five while playing).
  static const std::vector<LanguageEnum>& ValidLanguageList();
  // Every language the player can choose, in the order of the language window.
  static const std::vector<LanguageEnum>& SelectableLanguageList();

  // "zh_CN", "zh_TW", "en", "jp" or "ko"; throws std::out_of_range naming "languageEnum" for any other value.
  static std::string GetString(LanguageEnum languageEnum);
  static LanguageEnum GetValidLanguage(LanguageEnum languageEnum);
  // The device's language (from its locale), passed through GetValidLanguage.
  static LanguageEnum GetSystemLanguage();
  // A locale name ("zh_TW.UTF-8", "ja_JP", "zh-Hans") as a language; UNKNOWN for others.
  static LanguageEnum FromLocaleName(const std::string& locale);
};

}  // namespace lk
