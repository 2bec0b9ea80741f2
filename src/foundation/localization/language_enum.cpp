/*
 * Translates between LanguageEnum values, the text table's codes and platform locale names. At
 * start-up the device's tag goes through FromLocaleName and then GetValidLanguage, so
 * GetSystemLanguage gives one of the two Chinese variants. The two lists are built on first use
 * and handed out by reference.
 */
#include "foundation/localization/language_enum.h"

#include <stdexcept>

#include "engine/platform/device.h"

namespace lk {
namespace {

// Changes ASCII letters only, so the result does not depend on the C locale. Turning '-' into '_'
// gives "zh-Hant" and "zh_Hant" one form.
std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    } else if (c == '-') {
      c = '_';
    }
  }
  return text;
}

}  // namespace

const std::vector<LanguageEnum>& LanguageEnumUtil::ValidLanguageList() {
  static const std::vector<LanguageEnum> list = {LanguageEnum::CHINESE_SIMPLIFIED, LanguageEnum::CHINESE_TRADITIONAL};
  return list;
}

const std::vector<LanguageEnum>& LanguageEnumUtil::SelectableLanguageList() {
  static const std::vector<LanguageEnum> list = {LanguageEnum::CHINESE_SIMPLIFIED, LanguageEnum::CHINESE_TRADITIONAL,
                                                 LanguageEnum::ENGLISH, LanguageEnum::JAPANESE, LanguageEnum::KOREAN};
  return list;
}

std::string LanguageEnumUtil::GetString(LanguageEnum languageEnum) {
  switch (languageEnum) {
    case LanguageEnum::CHINESE_SIMPLIFIED: return "zh_CN";
    case LanguageEnum::CHINESE_TRADITIONAL: return "zh_TW";
    case LanguageEnum::ENGLISH: return "en";
    case LanguageEnum::JAPANESE: return "jp";
    case LanguageEnum::KOREAN: return "ko";
    case LanguageEnum::UNKNOWN: break;
  }
  throw std::out_of_range("languageEnum");
}

// ENGLISH, JAPANESE, KOREAN and UNKNOWN all come back as CHINESE_TRADITIONAL.
LanguageEnum LanguageEnumUtil::GetValidLanguage(LanguageEnum languageEnum) {
  for (const LanguageEnum valid : ValidLanguageList()) {
    if (valid == languageEnum) {
      return languageEnum;
    }
  }
  return DEFAULT_LANGUAGE;
}

LanguageEnum LanguageEnumUtil::FromLocaleName(const std::string& locale) {
  // Without a '.', find gives npos and substr keeps the whole name.
  const std::string name = Lower(locale.substr(0, locale.find('.')));
  if (name.starts_with("zh")) {
    // Region or script decides: "zh-Hant-HK" becomes "zh_hant_hk" and is traditional, while
    // "zh_CN.UTF-8" becomes "zh_cn" and, like a bare "zh", is simplified.
    const bool traditional = name.find("tw") != std::string::npos || name.find("hk") != std::string::npos ||
                             name.find("mo") != std::string::npos || name.find("hant") != std::string::npos;
    return traditional ? LanguageEnum::CHINESE_TRADITIONAL : LanguageEnum::CHINESE_SIMPLIFIED;
  }
  if (name.starts_with("en")) {
    return LanguageEnum::ENGLISH;
  }
  // Locale names begin with "ja", unlike the table's own code "jp" from GetString.
  if (name.starts_with("ja")) {
    return LanguageEnum::JAPANESE;
  }
  if (name.starts_with("ko")) {
    return LanguageEnum::KOREAN;
  }
  return LanguageEnum::UNKNOWN;
}

LanguageEnum LanguageEnumUtil::GetSystemLanguage() { return GetValidLanguage(FromLocaleName(Device::LanguageTag())); }

}  // namespace lk
