#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/single_instance.h"

namespace lk {

class SqliteUtil;
struct LegacySave;

// Brings the saved game of the earlier release into this one, once. The earlier release kept the player's
// progress in a database of its own, as five protocol-buffer messages in base64; on the first play the importer
// reads them, hands each service its converted records, runs the data-version upgrade, writes every service
// document in one transaction, and only then leaves a "recovered" row in the earlier database, so that a
// failure on the way never loses the earlier game. Apart from that row it never changes the earlier file, and
// looking for one that is not there creates nothing.
//
// Each conversion step fails on its own: it is logged, its service keeps what it had, and the import goes on.
// Only a row that is missing or does not decode stops the whole import before it changes anything.
class LegacyDataRecoverySvr : public SingleInstance<LegacyDataRecoverySvr> {
 public:
  using SingleInstance<LegacyDataRecoverySvr>::INSTANCE;

  static constexpr std::string_view DB_FILE_NAME = "jsb.sqlite";
  static constexpr std::string_view RECOVERED_KEY = "recovered";
  static constexpr std::string_view RECOVERED_VALUE = "true";
  static constexpr std::string_view USER_INFO_KEY = "UserInfo";
  static constexpr std::string_view USER_ACCOUNT_KEY = "UserAccount";
  static constexpr std::string_view USER_DATA_KEY = "UserData";
  static constexpr std::string_view USER_TILE_DATA_KEY = "UserTileData";
  static constexpr std::string_view USER_ACHIEVEMENT_KEY = "UserAchievement";

  // Where the earlier database is looked for: the setting when it names a path (relative to the data folder),
  // else the earlier file name inside the data folder.
  static std::filesystem::path ResolveDbPath(const std::string& setting, const std::filesystem::path& dataDir);

  // Looks for the earlier database at `dbPath` and decides whether there is anything to import: the file exists,
  // opens, and carries no "recovered" marker.
  explicit LegacyDataRecoverySvr(std::filesystem::path dbPath);
  ~LegacyDataRecoverySvr();

  // Runs the import when there is something to import; at most once for this instance. Never throws.
  void RecoveryAllData();
  bool DataExist() const { return dataExist; }
  const std::filesystem::path& DbPath() const { return legacyDbPath; }

  // The value stored under `key`, or nothing. The earlier database must be open.
  std::optional<std::string> GetValueByKey(std::string_view key);
  // The player id of the earlier save, read on its own, or nothing when it is missing, empty or unreadable
  // (logged).
  std::optional<std::string> GetUid();
  // The earlier guests are not carried over: their seats and orders belong to a dining room that has changed.
  void RecoveryGuestData() {}

 private:
  // Reads and decodes the five messages; throws when one is missing or does not decode.
  void InitData();
  // Leaves exactly one "recovered" row, "true". False (logged) when it cannot be written.
  bool SetRecovered();
  // Every service's documents in one transaction; false when any of them cannot be written.
  bool SaveAllServices();

  void RecoveryTimeFilterData();
  void RecoveryUserData();
  void RecoveryTileData();
  void RecoveryDishData();
  void RecoveryStoreSceneData();
  void RecoveryExploreData();
  void RecoveryUserAchievementData();
  void RecoveryFormulaData();
  void RecoveryMaterialData();
  void RecoveryDishStudyData();
  void RecoveryShopData();

  std::filesystem::path legacyDbPath;
  bool dataExist = false;
  std::unique_ptr<SqliteUtil> sqliteUtil;
  std::unique_ptr<LegacySave> save;
};

}  // namespace lk
