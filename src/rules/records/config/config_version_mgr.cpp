/*
 * Brings the stored copies of the replaceable tables up to date, first from the built-in
 * resources, then from the server. Init reads both version maps and copies the built-in tables
 * that are not older; OnVersionList then picks the tables the server has newer, and
 * OnDownloadFinish checks and stores them. Both steps compare against curStorageConfigVersion,
 * which a successful save updates, so the built-in step has to run first. Once the remote has
 * answered, or when there is none, Finish runs the callback even if downloads failed.
 */
#include "rules/records/config/config_version_mgr.h"

#include <charconv>

#include "foundation/localization/localization_mgr.h"
#include "rules/records/config/config_table_load.h"
#include "rules/records/config/prop_config.h"
#include "rules/services/game_ad_setting_config.h"

namespace lk {
namespace {

// The whole text has to be a decimal number that fits 64 bits: 12 is read, while an empty text,
// 12a, or a leading space or plus sign gives nothing.
std::optional<std::int64_t> ParseVersion(const std::string& text) {
  std::int64_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

bool IsWebUrl(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

// An unlisted table counts as version 0, so a positive version is newer.
std::int64_t VersionOf(const ConfigVersionMgr::VersionMap& map, const std::string& path) {
  const auto it = map.find(path);
  return it != map.end() ? it->second : 0;
}

template <class Table>
bool ReadsAs(std::string_view text) {
  Table table{};
  return JsonUtil::ToObject(text, table);
}

}  // namespace

ConfigVersionMgr::ConfigVersionMgr() {
  SetTableCheck("config/prop", ReadsAs<std::vector<PropConfig>>);
  SetTableCheck(LocalizationMgr::LANGUAGE_TABLE_PATH, ReadsAs<LocalizationMgr::LanguageTable>);
  SetTableCheck("config/game_ad_setting", ReadsAs<GameAdSettingConfig>);
}

ConfigVersionMgr::~ConfigVersionMgr() { *alive = false; }

// A second check for the same path replaces the first, so one set later overrides the
// constructor's.
void ConfigVersionMgr::SetTableCheck(std::string_view path, TableCheck check) {
  tableChecks.insert_or_assign(std::string(path), std::move(check));
}

std::optional<ConfigVersionMgr::VersionMap> ConfigVersionMgr::GetStorageConfigVersion() const {
  return LocalStorageUtil::Load<VersionMap>(std::string(VERSION_KEY));
}

std::optional<ConfigVersionMgr::VersionMap> ConfigVersionMgr::GetResourceConfigVersion() const {
  const std::optional<std::string> text = ConfigUtil::LoadResourceText(VERSION_KEY);
  if (!text) {
    return std::nullopt;
  }
  return JsonUtil::ToObject<VersionMap>(*text);
}

// The callback is kept first because a null remote finishes inside this call. A non-null remote
// must live until it has delivered the version list, since the answer uses the raw pointer again.
void ConfigVersionMgr::Init(ConfigVersionRemote* remote, std::function<void()> callback) {
  Log::Info("ConfigVersionMgr.Init");
  initCallback = std::move(callback);
  curStorageConfigVersion = GetStorageConfigVersion().value_or(VersionMap{});
  curResourceConfigVersion = GetResourceConfigVersion().value_or(VersionMap{});
  KeepStorageNotOlderThanResources();
  KeepStorageNotOlderThanRemote(remote);
}

void ConfigVersionMgr::KeepStorageNotOlderThanResources() {
  Log::Info("KeepStorageNotOlderThanResources");
  for (const std::string_view entry : SHOULD_UPDATE_CONFIG_LIST) {
    const std::string path(entry);
    const std::int64_t stored = VersionOf(curStorageConfigVersion, path);
    const std::int64_t resource = VersionOf(curResourceConfigVersion, path);
    if (resource == 0) {
      Log::Error("config:{0} is NOT in resource!", path);
    }
    // Equal versions are copied too: with 5 on both sides the built-in text overwrites the stored
    // one, while stored 7 against built-in 5 keeps the stored text. With no version on either side
    // 0 >= 0 holds, so the copy is still tried.
    if (resource >= stored) {
      SaveSpecificResourceConfigToStorageAndUpdateVersion(path, resource);
    }
  }
}

void ConfigVersionMgr::SaveSpecificResourceConfigToStorageAndUpdateVersion(const std::string& path,
                                                                           std::int64_t version) {
  const std::optional<std::string> text = ConfigUtil::LoadResourceText(path);
  if (!text) {
    Log::Error("config:{0} has no built-in copy", path);
    return;
  }
  // The text goes in before its version: if the write fails, the map keeps the old number and the
  // table is tried again at a later start.
  if (!LocalStorageUtil::SaveStr(path, *text)) {
    return;
  }
  curStorageConfigVersion.insert_or_assign(path, version);
  SaveVersionMap();
  Log::Info("SaveSpecificResourceConfigToStorageAndUpdateVersion:{0}, upgrade to version: {1}", path, version);
}

void ConfigVersionMgr::SaveSpecificConfigToStorageAndUpdateVersion(const std::string& path, const std::string& content,
                                                                   std::int64_t version) {
  if (!LocalStorageUtil::SaveStr(path, content)) {
    return;
  }
  curStorageConfigVersion.insert_or_assign(path, version);
  SaveVersionMap();
  Log::Info("SaveSpecificConfigToStorageAndUpdateVersion:{0}, upgrade to version:{1}", path, version);
}

void ConfigVersionMgr::SaveVersionMap() { LocalStorageUtil::Save(std::string(VERSION_KEY), curStorageConfigVersion); }

void ConfigVersionMgr::KeepStorageNotOlderThanRemote(ConfigVersionRemote* remote) {
  Log::Info("KeepStorageNotOlderThanRemote");
  if (remote == nullptr) {
    Finish();
    return;
  }
  // The weak pointer expires with the manager, so a late answer is dropped before the manager is
  // touched. The flag is shared by copies of the function and lets only the first answer through.
  std::weak_ptr<bool> token = alive;
  auto answered = std::make_shared<bool>(false);
  remote->GetVersionConfigList([this, remote, token, answered](ConfigVersionRemote::VersionList list) {
    if (token.expired() || *answered) {
      return;
    }
    *answered = true;
    OnVersionList(remote, std::move(list));
  });
}

void ConfigVersionMgr::OnVersionList(ConfigVersionRemote* remote, ConfigVersionRemote::VersionList list) {
  if (!list || list->empty()) {
    Finish();
    return;
  }
  std::map<std::string, RemoteConfigVersion> byName;
  for (RemoteConfigVersion& entry : *list) {
    if (entry.name.empty()) {
      continue;
    }
    if (byName.contains(entry.name)) {
      Log::Warning("config:{0} named twice by the server, the first kept", entry.name);
      continue;
    }
    byName.emplace(entry.name, std::move(entry));
  }
  std::vector<Chosen> chosen;
  std::vector<std::string> urls;
  for (const std::string_view item : SHOULD_UPDATE_CONFIG_LIST) {
    const std::string path(item);
    const auto it = byName.find(path);
    if (it == byName.end()) {
      Log::Info("config:{0} not need update, skip", path);
      continue;
    }
    // A table without a stored version, for instance because its built-in copy is missing, is not
    // downloaded even when the server offers it.
    if (!curStorageConfigVersion.contains(path)) {
      Log::Error("config:{0} not in storage!", path);
      continue;
    }
    const std::optional<std::int64_t> remoteVersion = ParseVersion(it->second.version);
    if (!remoteVersion) {
      Log::Error("config:{0} has no version number from the server, skip", path);
      continue;
    }
    const std::int64_t storageVersion = curStorageConfigVersion.at(path);
    // Only a strictly higher number is fetched: stored 7 against remote 8 downloads, 7 against 7
    // does not.
    if (storageVersion >= *remoteVersion) {
      Log::Info("config:{0}, storageVersion:{1}, remoteVersion:{2}, not need update, skip", path, storageVersion,
                *remoteVersion);
      continue;
    }
    if (!IsWebUrl(it->second.url)) {
      Log::Error("config:{0} download fail", path);
      continue;
    }
    chosen.push_back({path, it->second.url, *remoteVersion});
    urls.push_back(it->second.url);
  }
  if (chosen.empty()) {
    Finish();
    return;
  }
  std::weak_ptr<bool> token = alive;
  auto answered = std::make_shared<bool>(false);
  remote->MultipleGet(urls, [this, chosen, token, answered](const std::map<std::string, std::string>& texts) {
    if (token.expired() || *answered) {
      return;
    }
    *answered = true;
    OnDownloadFinish(chosen, texts);
  });
}

void ConfigVersionMgr::OnDownloadFinish(const std::vector<Chosen>& chosen,
                                        const std::map<std::string, std::string>& texts) {
  Log::Info("ConfigVersionMgr.OnDownloadFinish");
  for (const Chosen& table : chosen) {
    // Texts are matched by URL and not by position, so a missing download fails only the tables
    // that use it.
    const auto it = texts.find(table.url);
    if (it == texts.end() || !IsGoodCopy(table.path, it->second)) {
      Log::Error("config:{0} download fail", table.path);
      continue;
    }
    SaveSpecificConfigToStorageAndUpdateVersion(table.path, it->second, table.version);
  }
  Finish();
}

bool ConfigVersionMgr::IsGoodCopy(const std::string& path, std::string_view text) const {
  // A path with a registered check must pass it; for others a JSON array or object is enough, so a
  // bare 12 is refused although it parses.
  const auto check = tableChecks.find(path);
  if (check != tableChecks.end()) {
    return check->second(text);
  }
  try {
    const auto json = json_detail::Parse(text);
    return json.is_array() || json.is_object();
  } catch (const std::exception&) {
    return false;
  }
}

void ConfigVersionMgr::Finish() {
  Log::Info("initCallback Invoke");
  // The callback is taken out and cleared before it runs, so it may call Init again without its
  // new callback being wiped.
  std::function<void()> callback = std::move(initCallback);
  initCallback = nullptr;
  if (callback) {
    callback();
  }
}

}  // namespace lk
