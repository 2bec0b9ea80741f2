#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/ports.h"
#include "rules/backup/backup_data_recovery_svr.h"
#include "rules/records/service/svr_links.h"
#include "rules/records/service/svr_save_path_config.h"
#include "tests/rules/services/services_env.h"

namespace lk::test {

// A game of the services' tests with the backup beside it, in the home scene, logged in as "login-id". Reports
// are kept instead of sent.
class BackupEnv : public ServicesEnv {
 protected:
  void TearDown() override {
    backup.reset();
    ServicesEnv::TearDown();
  }
  void Start() {
    StartGame();
    Connect();
  }
  void Restart() {
    backup.reset();
    CrashAndRestart(MINUTE);
    Connect();
  }
  void Connect() {
    FoundationPorts::isHomeScene = [this] { return homeScene; };
    FoundationPorts::reportException = [this](const std::string& position, const FoundationPorts::ReportParams&) {
      reports.push_back(position);
    };
    SvrLinks::Get().deviceGameId = [] { return std::string("login-id"); };
    backup = std::make_unique<BackupDataRecoverySvr>();
  }
  // Marks every service and writes them all.
  void SaveEverything() {
    for (AbstractSvr* svr : game->mainSvr.SvrList()) {
      svr->MarkSave();
    }
    ASSERT_TRUE(game->mainSvr.FlushMarked());
  }
  // The 29 documents a backup carries, as stored.
  std::vector<std::string> CarriedDocuments() {
    std::vector<std::string> docs;
    for (std::string_view key : SvrSavePathConfig::GetAllPath()) {
      if (key != SvrSavePathConfig::AUTH_TOKEN && key != SvrSavePathConfig::MALL && key != SvrSavePathConfig::GUEST &&
          key != SvrSavePathConfig::PUSH) {
        docs.push_back(Stored(std::string(key)));
      }
    }
    return docs;
  }

  bool homeScene = true;
  std::vector<std::string> reports;
  std::unique_ptr<BackupDataRecoverySvr> backup;
};

}  // namespace lk::test
