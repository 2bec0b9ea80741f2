/*
 * Turns the server's lists into forms the client can look up: tables by name, and advertisement
 * settings by fixed entry names. Versions arrive as text and are parsed strictly, so malformed
 * ones throw instead of becoming 0.
 */
#include "rules/online/server/config_dtos.h"

#include <charconv>
#include <stdexcept>

namespace lk {
namespace {

std::int64_t ParseLong(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The whole text must be consumed: "12a" stops at the 'a' and throws, as do an empty text and a
  // number too large for 64 bits.
  if (text.empty() || result.ec != std::errc() || result.ptr != end) {
    throw std::invalid_argument("version is not a number: " + text);
  }
  return value;
}

// The first entry with the name wins; later duplicates are ignored, unlike in the table list.
std::optional<std::string> FirstUrlNamed(const std::vector<AdConfigUrlDTO>& list, const std::string& name) {
  for (const AdConfigUrlDTO& entry : list) {
    if (entry.name == name) {
      return entry.url;
    }
  }
  return std::nullopt;
}

}  // namespace

std::int64_t VersionConfigUrlDTO::VersionNum() const { return ParseLong(version); }

std::optional<VersionConfigDTO> VersionConfigDTO::Get(const std::optional<GetVersionConfigListDTO>& dtoList) {
  if (!dtoList) {
    return std::nullopt;
  }
  VersionConfigDTO result;
  for (const VersionConfigUrlDTO& entry : dtoList->configList) {
    if (entry.name.empty()) {
      continue;
    }
    // emplace refuses a key already present, which is how a duplicate is found.
    if (!result.versionConfigUrlDict.emplace(entry.name, entry).second) {
      throw std::invalid_argument("configuration offered twice: " + entry.name);
    }
  }
  return result;
}

AdConfigResult AdConfigResult::Get(const GetAdConfigListDTO& dto) {
  AdConfigResult result;
  // Without a list, the answer's own fields are used, and the settings are then present even when
  // their text is empty.
  if (dto.adConfigList.empty()) {
    result.version = dto.version;
    result.adAppSetting = dto.adAppSetting;
    result.adPlaceSetting = dto.adPlaceSetting;
    result.adKeySetting = dto.adKeySetting;
    result.adCacheSetting = dto.adCacheSetting;
    return result;
  }
  const std::string& firstVersion = dto.adConfigList.front().version;
  // The first entry's version stands for the whole list: "42" gives 42, and an empty text gives 0.
  result.version = firstVersion.empty() ? 0 : ParseLong(firstVersion);
  result.adAppSetting = FirstUrlNamed(dto.adConfigList, "AdAppSetting");
  // The entry name differs from the field here: "AdSetting" fills adPlaceSetting.
  result.adPlaceSetting = FirstUrlNamed(dto.adConfigList, "AdSetting");
  result.adKeySetting = FirstUrlNamed(dto.adConfigList, "AdKeySetting");
  result.adCacheSetting = FirstUrlNamed(dto.adConfigList, "AdCacheSetting");
  return result;
}

}  // namespace lk
