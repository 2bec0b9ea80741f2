/*
 * Moves the whole game between the running services and the game server. An upload goes from
 * SnapshotWriter through BackupFraming to a trial decode, and only then to HttpServerMgr. A
 * restore runs the other way: the server's text is decoded, converted to a GameData, checked for
 * its two required records and written to the store as one batch. The two paths share uploadsHeld,
 * which a failed restore sets and CanBackup reads. Exceptions on either path end in a log line and
 * a report.
 */
#include "rules/backup/backup_data_recovery_svr.h"

#include <google/protobuf/util/json_util.h>

#include <exception>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "foundation/json/json_util.h"
#include "foundation/localization/language_enum.h"
#include "foundation/ports.h"
#include "foundation/storage/local_storage_util.h"
#include "foundation/util/log.h"
#include "rules/backup/backup_framing.h"
#include "rules/backup/game_data.h"
#include "rules/backup/snapshot_writer.h"
#include "rules/online/server/http_server_mgr.h"
#include "rules/proto/GameData.pb.h"
#include "rules/records/model/record_json.h"
#include "rules/records/profile/time_filter_svr.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/main_svr.h"
#include "rules/records/service/svr_links.h"
#include "rules/records/service/svr_save_path_config.h"

namespace lk {
namespace {

// Falls back to protobuf's debug text when the message has no JSON form, so a failed conversion
// costs the log its format and not the backup.
std::string MessageJson(const ProtoPackage::GameDataMessage& message) {
  std::string json;
  if (!google::protobuf::util::MessageToJsonString(message, &json).ok()) {
    return message.ShortDebugString();
  }
  return json;
}

// The stackTrace parameter carries the type name of the exception, not a call stack. Entries of
// extra follow the two common ones, and the operation is appended to the class name to form the
// reported name.
void Report(std::string_view operation, const std::exception& error, FoundationPorts::ReportParams extra = {}) {
  FoundationPorts::ReportParams params = {{"errorMsg", error.what()}, {"stackTrace", typeid(error).name()}};
  for (auto& pair : extra) {
    params.push_back(std::move(pair));
  }
  FoundationPorts::ReportException(std::string(BackupDataRecoverySvr::CLASS_NAME) + std::string(operation), params);
}

template <class T>
void Add(DocumentBatch& batch, std::string_view key, const T& part) {
  // An empty text is refused here, while the batch is still being built, so that
  // SaveRecoveryDataToStorage stops before anything reaches the store.
  std::string text = JsonUtil::ToString(part);
  if (text.empty()) {
    throw std::runtime_error("the part for " + std::string(key) + " has no JSON form");
  }
  batch.emplace_back(std::string(key), std::move(text));
}

}  // namespace

// The hook looks INSTANCE up at each call and captures nothing, so it does nothing when no service
// exists. The same function goes into both SvrLinks and FoundationPorts, and the destructor has to
// clear both.
BackupDataRecoverySvr::BackupDataRecoverySvr() {
  SvrLinks::Get().backupAllDataToServer = [] {
    if (INSTANCE != nullptr) {
      INSTANCE->BackupAllDataToServer();
    }
  };
  FoundationPorts::backupAllDataToServer = SvrLinks::Get().backupAllDataToServer;
}

BackupDataRecoverySvr::~BackupDataRecoverySvr() {
  SvrLinks::Get().backupAllDataToServer = nullptr;
  FoundationPorts::backupAllDataToServer = nullptr;
}

bool BackupDataRecoverySvr::CanBackup() const {
  // The home scene comes only after the import and the offline earnings: an earlier pause would upload a game
  // that has had neither.
  return !uploadsHeld && FoundationPorts::IsHomeScene() && MainSvr::INSTANCE != nullptr && MainSvr::INSTANCE->hasInit &&
         !MainSvr::INSTANCE->IsDisableSave() && UserSvr::INSTANCE != nullptr && !UserSvr::INSTANCE->IsDataNull() &&
         TimeFilterSvr::INSTANCE != nullptr && !TimeFilterSvr::INSTANCE->IsDataNull();
}

std::unique_ptr<ProtoPackage::GameDataMessage> BackupDataRecoverySvr::ConvertDataToMessage() const {
  auto message = std::make_unique<ProtoPackage::GameDataMessage>();
  SnapshotWriter::Fill(*message);
  return message;
}

void BackupDataRecoverySvr::BackupAllDataToServer() {
  if (!CanBackup()) {
    return;
  }
  try {
    const std::unique_ptr<ProtoPackage::GameDataMessage> message = ConvertDataToMessage();
    // This is the size of the serialised message, not of the text that is posted. For example, 300
    // bytes become 400 base64 characters before escaping, yet the length sent is 300. A restore
    // reads the same unit back as backup.length.
    const auto length = static_cast<int>(message->ByteSizeLong());
    Log::Info("Backup message bytes length=[{0}]", length);
    const std::string data = BackupFraming::EncodeMessageString(*message);
    // The very string about to be posted is decoded, so a fault in the framing or the conversion
    // stops the upload and the server keeps the copy it has. The check has already reported its
    // failure, hence the plain return.
    if (!CheckDecodeMessage(data, length)) {
      return;
    }
    if (HttpServerMgr::INSTANCE == nullptr) {
      Log::Warning("Backup Data requestFail code->[{0}] msg->[{1}]", -1, "no game-server client");
      return;
    }
    const ProtoPackage::UserData& user = message->userdata();
    // Level, experience and data version are read from the snapshot and not from UserSvr, so they
    // describe exactly the data sent with them.
    HttpServerMgr::INSTANCE->SaveBackupData(
        user.level(), user.exp(), data, length, user.dataversion(), [] { Log::Info("Backup data success."); },
        [](int code, const std::string& msg) {
          Log::Warning("Backup Data requestFail code->[{0}] msg->[{1}]", code, msg);
        });
  } catch (const std::exception& error) {
    // This catches what is thrown while the snapshot is built, framed or handed over. A request
    // that the server fails arrives in the callback above and is only logged.
    Log::Error("BackupAllDataToServer Error=[{0}]", error.what());
    Report("/backupAllDataToServer", error);
  }
}

// The converted records are thrown away; the conversion runs for its exceptions, such as two
// boosts of one type, which would make the same backup fail on restore. Unlike ConvertByVersion,
// it passes the length to Parse unadjusted, so one beyond the decoded bytes is a failure.
bool BackupDataRecoverySvr::CheckDecodeMessage(const std::string& data, long long length) {
  try {
    const std::string bytes = BackupFraming::DecodeMessageString(data);
    ProtoPackage::GameDataMessage message;
    BackupFraming::Parse(bytes, length, message);
    // The test avoids building the JSON of the whole game when nothing would be logged.
    if (Log::Enabled()) {
      Log::Info("Decode message=[{0}]", MessageJson(message));
    }
    (void)GameData::ConvertFrom(message);
    return true;
  } catch (const std::exception& error) {
    Log::Error("CheckDecodeMessage Error=[{0}]", error.what());
    Report("/checkDecodeMessage", error);
    return false;
  }
}

void BackupDataRecoverySvr::GetServerBackupData(int level, int exp,
                                                std::function<void(const UserBackupDataDTO*)> success, Fail failed) {
  if (HttpServerMgr::INSTANCE == nullptr) {
    Log::Warning("Get Data requestFail code->[{0}] msg->[{1}]", -1, "no game-server client");
    // Without a client the failure callback runs before this method returns, so callers must be
    // ready for it at once.
    if (failed) {
      failed(-1, "no game-server client");
    }
    return;
  }
  HttpServerMgr::INSTANCE->GetBackupData(
      level, exp,
      [success = std::move(success)](std::optional<UserBackupDataDTO> backup) {
        if (success) {
          // The pointer refers to the callback's own parameter and is valid only during this call;
          // a receiver that needs the backup later must copy it.
          success(backup ? &*backup : nullptr);
        }
      },
      [failed = std::move(failed)](int code, const std::string& msg) {
        Log::Warning("Get Data requestFail code->[{0}] msg->[{1}]", code, msg);
        if (failed) {
          failed(code, msg);
        }
      });
}

void BackupDataRecoverySvr::RecoveryNewestBackupDataIfNeed(const UserBackupDataDTO* backup) {
  if (backup == nullptr) {
    Log::Info("Server backup data is null, skip to recovery.");
    return;
  }
  if (!DoRecoveryData(*backup)) {
    // Nothing in this class sets the flag back. It is set here and not in DoRecoveryData, so a
    // direct call to that method can fail without holding the uploads.
    uploadsHeld = true;
    Log::Error("the server's backup could not be restored; no backup is uploaded until the next start");
  }
}

GameData BackupDataRecoverySvr::ConvertByVersion(const UserBackupDataDTO& backup) const {
  Log::Info("Decode str=[{0}]", backup.data);
  const std::string bytes = BackupFraming::DecodeMessageString(backup.data);
  // A length below 1 falls back to everything that was decoded, so a backup whose length came back
  // as 0 with 300 bytes of data is parsed as 300 bytes.
  const long long n = BackupFraming::RestoreLength(backup.length, bytes.size());
  Log::Info("Parse message bytes length=[{0}], total bytes length=[{1}]", n, bytes.size());
  ProtoPackage::GameDataMessage message;
  BackupFraming::Parse(bytes, n, message);
  if (Log::Enabled()) {
    Log::Info("Decode message=[{0}]", MessageJson(message));
  }
  return GameData::ConvertFrom(message);
}

// The store is touched only in the last step. Decoding, conversion and the check for required
// records all come first, so an exception from them leaves the local documents unchanged.
bool BackupDataRecoverySvr::DoRecoveryData(const UserBackupDataDTO& backup) {
  try {
    Log::Info("Start recovery server backup data([{0}]).", JsonUtil::ToString(backup));
    GameData data = ConvertByVersion(backup);
    if (Log::Enabled()) {
      Log::Info("Convert game data([{0}]).", JsonUtil::ToString(data));
    }
    // Without these two the services would start from nothing over a game that was never lost.
    if (!data.userData || !data.timeFilterData) {
      throw std::runtime_error("the backup holds no player or no play-time record");
    }
    // The login's game id: a different one would make the next login wipe the restored game.
    if (const auto& gameId = SvrLinks::Get().deviceGameId) {
      data.userData->gameId = gameId();
    }
    // A refusal is turned into an exception so that it takes the same path as unreadable data: one
    // report that carries the backup, and false to the caller.
    if (!SaveRecoveryDataToStorage(data) && !LocalStorageUtil::IsHeldInMemory()) {
      throw std::runtime_error("the store refused the restored documents");
    }
    return true;
  } catch (const std::exception& error) {
    Report("/doRecoveryData", error, {{"backData", JsonUtil::ToString(backup)}});
    Log::Error("Recovery data error=[{0}]", error.what());
    return false;
  }
}

// Each line pairs a storage key with the GameData field it is written from. Parts that the backup
// left empty are added too, not skipped. A new document needs a line here as well as its
// conversion in GameData::ConvertFrom, or a restore leaves the local one in place.
bool BackupDataRecoverySvr::SaveRecoveryDataToStorage(const GameData& data) const {
  using Key = SvrSavePathConfig;
  DocumentBatch batch;
  batch.reserve(29);
  Add(batch, Key::SVR_LAYER_COMMON, data.svrLayerCommonData);
  Add(batch, Key::MERGE_TILE, data.mergeTileDataList);
  Add(batch, Key::CONVEYOR_TILE, data.conveyorTileDataList);
  Add(batch, Key::DISH_INVENTORY, data.dishInventoryDataList);
  Add(batch, Key::DRINK_INVENTORY, data.drinkInventoryDataList);
  Add(batch, Key::UNLOCK_DISH, data.unlockDishIdList);
  Add(batch, Key::DISH_HIGHEST_LEVEL, data.dishHighestLevelMap);
  Add(batch, Key::DISH_STUDY, data.dishStudyDataList);
  Add(batch, Key::STORE_SCENE, data.storeSceneData);
  Add(batch, Key::ALL_GUEST, data.guestTotalData);
  Add(batch, Key::TABLE, data.tableLevelMap);
  Add(batch, Key::USER, data.userData);
  Add(batch, Key::TIME_FILTER, data.timeFilterData);
  Add(batch, Key::BANK, data.bankDataList);
  Add(batch, Key::ONE_CLICK_MERGE, data.oneClickMergeData);
  Add(batch, Key::MATERIAL, data.materialDataList);
  Add(batch, Key::FORMULA, data.formulaDataList);
  Add(batch, Key::SHOP_ITEM, data.shopItemDataList);
  Add(batch, Key::EXPLORE, data.exploreData);
  Add(batch, Key::MAIN_ACHIEVEMENT, data.mainAchievementDataMap);
  Add(batch, Key::BRANCH_ACHIEVEMENT, data.branchAchievementDataMap);
  Add(batch, Key::DISH_ACHIEVEMENT_VALUE, data.dishAchievementDataMap);
  Add(batch, Key::GUEST_ACHIEVEMENT_VALUE, data.guestAchievementDataMap);
  Add(batch, Key::DRINK_ACHIEVEMENT_VALUE, data.drinkAchievementDataMap);
  Add(batch, Key::EXCHANGE_ACHIEVEMENT_VALUE, data.exchangeAchievementData);
  Add(batch, Key::EXPLORE_ACHIEVEMENT_VALUE, data.exploreAchievementData);
  Add(batch, Key::TRADE_ORDER, data.tradeOrderDataList);
  Add(batch, Key::PROP, data.propTotalData);
  Add(batch, Key::BUFF, data.buffTotalData);
  return LocalStorageUtil::SaveMany(batch);
}

void BackupDataRecoverySvr::RemoveServerBackupData(std::function<void()> success, Fail failed) {
  if (HttpServerMgr::INSTANCE == nullptr) {
    Log::Warning("Remove Backup Data requestFail code->[{0}] msg->[{1}]", -1, "no game-server client");
    if (failed) {
      failed(-1, "no game-server client");
    }
    return;
  }
  HttpServerMgr::INSTANCE->RemoveBackupData(
      [success = std::move(success)] {
        Log::Info("Remove Backup data success.");
        if (success) {
          success();
        }
      },
      [failed = std::move(failed)](int code, const std::string& msg) {
        Log::Warning("Remove Backup Data requestFail code->[{0}] msg->[{1}]", code, msg);
        if (failed) {
          failed(code, msg);
        }
      });
}

}  // namespace lk
