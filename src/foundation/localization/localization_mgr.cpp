/*
 * Turns the language table, keyed by text key and then language code, into one dictionary per
 * language and answers look-ups from them. Init loads the table and hands it to InitWithTable,
 * which builds the dictionaries and ends in RealSwitchLanguage, where the event is raised. A
 * look-up tries the current dictionary, then the Simplified Chinese one, then gives back the key.
 * The current and default pointers refer into the dictionary cache, which owns the dictionaries.
 */
#include "foundation/localization/localization_mgr.h"

#include <optional>

#include "engine/core/problems.h"
#include "engine/core/static_state.h"
#include "foundation/json/json_util.h"
#include "foundation/storage/local_storage_util.h"
#include "foundation/util/log.h"
#include "foundation/util/resource_util.h"

namespace lk {

LocalizationMgr LocalizationMgr::INSTANCE;
SwitchLanguageEvent LocalizationMgr::SWITCH_LANGUAGE_EVENT;

namespace {

const bool REGISTERED = StaticState::Register([] {
  LocalizationMgr::INSTANCE.Reset();
  LocalizationMgr::SWITCH_LANGUAGE_EVENT.Clear();
});

std::optional<LocalizationMgr::LanguageTable> Parse(const std::optional<std::string>& text) {
  if (!text || text->empty()) {
    return std::nullopt;
  }
  return JsonUtil::ToObject<LocalizationMgr::LanguageTable>(*text);
}

}  // namespace

void LocalizationMgr::Reset() {
  (void)REGISTERED;
  languageConfigDict.clear();
  curLanguageEnum = LanguageEnum::CHINESE_SIMPLIFIED;
  // Both pointers refer into language2TextDict, so they must not outlive the entries cleared
  // below.
  curTextDict = nullptr;
  defaultTextDict = nullptr;
  language2TextDict.clear();
}

LocalizationMgr::LanguageTable LocalizationMgr::LoadTable() {
  if (LocalStorageUtil::IsReady()) {
    // A stored table that is absent, empty or does not parse falls through to the built-in one.
    if (auto stored = Parse(LocalStorageUtil::LoadStr(LANGUAGE_TABLE_PATH))) {
      return std::move(*stored);
    }
  }
  if (auto builtIn = Parse(ResourceUtil::LoadString(LANGUAGE_TABLE_PATH))) {
    return std::move(*builtIn);
  }
  Log::Error("the language table {0} is missing or unreadable", LANGUAGE_TABLE_PATH);
  return {};
}

void LocalizationMgr::Init(LanguageEnum languageEnum) { InitWithTable(languageEnum, LoadTable()); }

void LocalizationMgr::InitWithTable(LanguageEnum languageEnum, LanguageTable table) {
  languageConfigDict = std::move(table);
  curTextDict = &LoadTextDict(languageEnum);
  // Set before the event is raised, so that labels rendering in response already have their
  // fall-back.
  defaultTextDict = &LoadTextDict(LanguageEnum::CHINESE_SIMPLIFIED);
  RealSwitchLanguage(languageEnum);
}

void LocalizationMgr::SwitchLanguage(LanguageEnum languageEnum) {
  if (languageEnum == curLanguageEnum) {
    return;
  }
  RealSwitchLanguage(languageEnum);
  Log::Info("{0}", curTextDict != nullptr ? JsonUtil::ToString(*curTextDict) : std::string("null"));
}

void LocalizationMgr::RealSwitchLanguage(LanguageEnum languageEnum) {
  curLanguageEnum = languageEnum;
  // The dictionary is in place before the event, since listeners look texts up at once.
  curTextDict = &LoadTextDict(languageEnum);
  SWITCH_LANGUAGE_EVENT.Raise();
}

// Builds a language's dictionary on first request and caches it. The references stay good while
// other languages are added, because inserting into a std::map does not move its elements. UNKNOWN
// throws from GetString before anything is cached.
LocalizationMgr::TextDict& LocalizationMgr::LoadTextDict(LanguageEnum languageEnum) {
  const auto found = language2TextDict.find(languageEnum);
  if (found != language2TextDict.end()) {
    return found->second;
  }
  const std::string code = LanguageEnumUtil::GetString(languageEnum);
  TextDict dict;
  for (const auto& [key, texts] : languageConfigDict) {
    const auto text = texts.find(code);
    if (text != texts.end()) {
      dict.emplace(key, text->second);
    } else {
      Log::Warning("key:{0}, language:{1} not exist", key, code);
      // The empty entry keeps the key known: GetLocalizationText takes it as missing and falls
      // back.
      dict.emplace(key, "");
    }
  }
  return language2TextDict.emplace(languageEnum, std::move(dict)).first->second;
}

void LocalizationMgr::NoteMissing(const std::string& key, bool count) const {
  if (key.empty()) {
    Log::Info("key:{0} not has text", key);
    return;
  }
  Log::Warning("key:{0} not has text", key);
  // Before the table is loaded every label shows its key, and that is no fault of the content.
  if (count && defaultTextDict != nullptr) {
    Problems::Add(ProblemKind::MISSING_TEXT, key);
  }
}

std::string LocalizationMgr::GetLocalizationText(const std::string& key) {
  if (curTextDict != nullptr) {
    const auto found = curTextDict->find(key);
    if (found != curTextDict->end() && !found->second.empty()) {
      return found->second;
    }
  }
  // A key the table lacks is counted once, by the fall-back below.
  NoteMissing(key, defaultTextDict != nullptr && defaultTextDict->contains(key));
  return GetDefaultText(key);
}

std::string LocalizationMgr::GetDefaultText(const std::string& key) {
  if (defaultTextDict != nullptr) {
    const auto found = defaultTextDict->find(key);
    if (found != defaultTextDict->end()) {
      // An empty default text is returned as it is, not replaced by the key.
      return found->second;
    }
  }
  NoteMissing(key, true);
  return key;
}

}  // namespace lk
