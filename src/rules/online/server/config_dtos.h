#pragma once

// The server's offers of newer configuration tables and of advertisement settings.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/json_fields.h"

namespace lk {

// One table the server offers: `name` is its resource path, `version` decimal digits, `url` where to fetch it.
struct VersionConfigUrlDTO {
  std::string gameVersion;
  int platform = 0;
  std::string name;
  std::string version;
  std::string url;
  LK_JSON_FIELDS(VersionConfigUrlDTO, gameVersion, platform, name, version, url)

  // `version` as a number; throws std::invalid_argument when it is not one.
  std::int64_t VersionNum() const;
};

struct GetVersionConfigListDTO {
  std::vector<VersionConfigUrlDTO> configList;
  LK_JSON_FIELDS(GetVersionConfigListDTO, configList)
};

// The offered tables by name, built by the client from the list.
struct VersionConfigDTO {
  std::map<std::string, VersionConfigUrlDTO> versionConfigUrlDict;

  // Nothing for an absent list; entries without a name are skipped, and a name offered twice throws
  // std::invalid_argument.
  static std::optional<VersionConfigDTO> Get(const std::optional<GetVersionConfigListDTO>& dtoList);
};

enum class AdConfigUrlPlatformEnum { ALL = 0 };

struct AdConfigUrlDTO {
  std::string gameVersion;
  AdConfigUrlPlatformEnum platform = AdConfigUrlPlatformEnum::ALL;
  std::string name;
  std::string version;
  std::string url;
  LK_JSON_FIELDS(AdConfigUrlDTO, gameVersion, platform, name, version, url)
};

struct GetAdConfigListDTO {
  std::vector<AdConfigUrlDTO> adConfigList;
  std::int64_t version = 0;
  std::string adAppSetting;
  std::string adPlaceSetting;
  std::string adKeySetting;
  std::string adCacheSetting;
  LK_JSON_FIELDS(GetAdConfigListDTO, adConfigList, version, adAppSetting, adPlaceSetting, adKeySetting, adCacheSetting)
};

// The advertisement settings read from the list; a setting no entry names stays absent.
struct AdConfigResult {
  std::int64_t version = 0;
  std::optional<std::string> adAppSetting;
  std::optional<std::string> adPlaceSetting;
  std::optional<std::string> adKeySetting;
  std::optional<std::string> adCacheSetting;

  static AdConfigResult Get(const GetAdConfigListDTO& getAdConfigListDto);
};

}  // namespace lk
