#pragma once

#include <memory>

#include "presentation/media/audio_mgr.h"
#include "rules/backup/backup_data_recovery_svr.h"
#include "rules/backup/legacy/legacy_data_recovery_svr.h"
#include "rules/online/sdk/native_storage_mgr.h"
#include "rules/online/sdk/pay_mgr.h"
#include "rules/online/sdk/sdk_mgr.h"
#include "rules/online/server/http_server_mgr.h"
#include "rules/online/server/http_util.h"
#include "rules/online/server/report_server_mgr.h"
#include "rules/records/config/config_version_mgr.h"
#include "rules/services/game_rules.h"

namespace lk {

// The player's sound switches, as the audio manager reads and turns them.
class UserSoundSwitches : public SoundSwitchStore {
 public:
  bool GetIsBgmOn() const override { return UserSvr::INSTANCE->GetIsBgmOn(); }
  bool GetIsEffectSoundOn() const override { return UserSvr::INSTANCE->GetIsEffectSoundOn(); }
  bool SwitchBgm() override { return UserSvr::INSTANCE->SwitchBgm(); }
  bool SwitchEffectSound() override { return UserSvr::INSTANCE->SwitchEffectSound(); }
};

// The configuration versioning's view of the game server.
class ServerConfigRemote : public ConfigVersionRemote {
 public:
  ServerConfigRemote(HttpServerMgr& server, HttpUtil& http, std::string version)
      : server(server), http(http), version(std::move(version)) {}
  void GetVersionConfigList(std::function<void(VersionList)> done) override;
  void MultipleGet(const std::vector<std::string>& urls,
                   std::function<void(std::map<std::string, std::string>)> done) override;

 private:
  HttpServerMgr& server;
  HttpUtil& http;
  std::string version;
};

// Everything the application holds below the engine, built in this order and destroyed in reverse: the rules of
// the game, then the configuration versioning, the clients and the SDK's managers.
struct AppParts : GameRules {
  ConfigVersionMgr configVersionMgr;
  BackupDataRecoverySvr backupDataRecoverySvr;
  std::unique_ptr<LegacyDataRecoverySvr> legacyDataRecoverySvr;  // made when a first play asks for the import

  std::shared_ptr<HttpUtil> httpUtil;
  std::unique_ptr<HttpServerMgr> httpServerMgr;
  std::unique_ptr<ServerConfigRemote> configRemote;
  std::unique_ptr<ReportServerMgr> reportServerMgr;
  NativeStorageMgr nativeStorageMgr;
  PayMgr payMgr;
  std::unique_ptr<SdkMgr> sdkMgr;
  UserSoundSwitches soundSwitches;
};

// Connects the ports of the lower layers to what the application holds; StaticState clears them again.
void WireApplication(AppParts& parts);

}  // namespace lk
