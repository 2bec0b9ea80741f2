#pragma once

#include <map>
#include <string>

#include "engine/events/event.h"
#include "foundation/localization/language_enum.h"

namespace lk {

class SwitchLanguageEvent : public Event<> {};

// The language table ("config/language": each key mapped to its text in every language), the current language,
// and look-ups by key. A text missing in the current language falls back to Simplified Chinese, and a key missing
// from the table shows as the key itself. SWITCH_LANGUAGE_EVENT follows every switch, so labels render again.
class LocalizationMgr {
 public:
  static constexpr const char* LANGUAGE_TABLE_PATH = "config/language";

  using TextDict = std::map<std::string, std::string>;
  using LanguageTable = std::map<std::string, std::map<std::string, std::string>>;

  static LocalizationMgr INSTANCE;
  static SwitchLanguageEvent SWITCH_LANGUAGE_EVENT;

  // Loads the table (the store's copy when it has a readable one, else the built-in one), makes `languageEnum`
  // current and raises SWITCH_LANGUAGE_EVENT. Dictionaries built before are kept.
  void Init(LanguageEnum languageEnum);
  // Uses `table` in place of loading one.
  void InitWithTable(LanguageEnum languageEnum, LanguageTable table);
  // Nothing when `languageEnum` is already current.
  void SwitchLanguage(LanguageEnum languageEnum);
  void RealSwitchLanguage(LanguageEnum languageEnum);

  std::string GetLocalizationText(const std::string& key);
  std::string GetDefaultText(const std::string& key);
  LanguageEnum CurLanguageEnum() const { return curLanguageEnum; }

  // Back to the state before Init.
  void Reset();

 private:
  TextDict& LoadTextDict(LanguageEnum languageEnum);
  static LanguageTable LoadTable();
  void NoteMissing(const std::string& key, bool count) const;

  LanguageTable languageConfigDict;
  LanguageEnum curLanguageEnum = LanguageEnum::CHINESE_SIMPLIFIED;
  const TextDict* curTextDict = nullptr;
  const TextDict* defaultTextDict = nullptr;
  std::map<LanguageEnum, TextDict> language2TextDict;
};

}  // namespace lk
