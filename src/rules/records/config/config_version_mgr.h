#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/single_instance.h"

namespace lk {

// One table that the game server offers: its path ("config/prop"), its version as decimal text, and where it
// can be fetched.
struct RemoteConfigVersion {
  std::string name;
  std::string version;
  std::string url;
};

// What the versioning needs of the game server. The server client provides it; each call answers exactly once,
// on the main thread.
class ConfigVersionRemote {
 public:
  using VersionList = std::optional<std::vector<RemoteConfigVersion>>;
  virtual ~ConfigVersionRemote() = default;
  // The server's versions, or nothing when the request failed or the answer had no list.
  virtual void GetVersionConfigList(std::function<void(VersionList)> done) = 0;
  // Fetches each URL in turn; `done` gets the texts of those that answered, by URL.
  virtual void MultipleGet(const std::vector<std::string>& urls,
                           std::function<void(std::map<std::string, std::string>)> done) = 0;
};

// Four tables can be replaced by newer copies from the game server. A copy of each lives in the local store under
// the table's path, with its version in the map under "config/version". At every start, before any table is read,
// the store is brought up to the application's own copies and then to the server's; the start-up's callback runs
// exactly once, whatever happens on the way. A download is kept only when it reads as its table.
class ConfigVersionMgr : public SingleInstance<ConfigVersionMgr> {
 public:
  using VersionMap = std::map<std::string, std::int64_t>;
  // Whether a text is a good copy of a table.
  using TableCheck = std::function<bool(std::string_view text)>;

  static constexpr std::string_view VERSION_KEY = "config/version";
  static constexpr std::array<std::string_view, 4> SHOULD_UPDATE_CONFIG_LIST = {
      "config/language", "config/game_ad_setting", "config/prop", "config/mall_prop_page"};

  ConfigVersionMgr();
  ~ConfigVersionMgr();

  // The owner of a table's row type says how to check a download of it; a table without a check needs JSON.
  void SetTableCheck(std::string_view path, TableCheck check);

  // The whole procedure; `remote` null means there is no server to ask.
  void Init(ConfigVersionRemote* remote, std::function<void()> callback);

  std::optional<VersionMap> GetStorageConfigVersion() const;
  std::optional<VersionMap> GetResourceConfigVersion() const;
  const VersionMap& CurStorageConfigVersion() const { return curStorageConfigVersion; }

  void SaveSpecificResourceConfigToStorageAndUpdateVersion(const std::string& path, std::int64_t version);
  void SaveSpecificConfigToStorageAndUpdateVersion(const std::string& path, const std::string& content,
                                                   std::int64_t version);

 private:
  struct Chosen {
    std::string path;
    std::string url;
    std::int64_t version = 0;
  };

  void KeepStorageNotOlderThanResources();
  void KeepStorageNotOlderThanRemote(ConfigVersionRemote* remote);
  void OnVersionList(ConfigVersionRemote* remote, ConfigVersionRemote::VersionList list);
  void OnDownloadFinish(const std::vector<Chosen>& chosen, const std::map<std::string, std::string>& texts);
  bool IsGoodCopy(const std::string& path, std::string_view text) const;
  void SaveVersionMap();
  void Finish();

  std::function<void()> initCallback;
  VersionMap curStorageConfigVersion;
  VersionMap curResourceConfigVersion;
  std::map<std::string, TableCheck, std::less<>> tableChecks;
  // Turns false when the manager is gone, so that a late answer of the server finds nothing to call.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace lk
