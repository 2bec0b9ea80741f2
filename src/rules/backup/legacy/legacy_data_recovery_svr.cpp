/*
 * Moves one saved game from an earlier SQLite file into the running services, going from rows to
 * protocol-buffer messages to converted records to stored documents. The constructor only decides
 * whether an import is due, and RecoveryAllData does the work: it decodes the five rows into
 * `save`, closes the file, and lets each Recovery method convert its share of `save` for one
 * service. After the data-version upgrade all services are stored in one batch, and only then is
 * the earlier file opened again for writing its marker. The shared state is `dataExist`, which
 * allows a single run, and `save`, which has to be filled before any conversion method is called.
 * Whoever calls GetValueByKey or InitData opens and closes the database around the call.
 */
#include "rules/backup/legacy/legacy_data_recovery_svr.h"

#include <google/protobuf/util/json_util.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "foundation/json/json_util.h"
#include "foundation/storage/base64_util.h"
#include "foundation/storage/local_storage_util.h"
#include "foundation/storage/sqlite_mgr.h"
#include "foundation/storage/sqlite_util.h"
#include "foundation/util/log.h"
#include "rules/backup/legacy/legacy_record_converter.h"
#include "rules/backup/legacy/legacy_save.h"
#include "rules/online/sdk/native_storage_mgr.h"
#include "rules/records/model/record_json.h"
#include "rules/records/profile/time_filter_svr.h"
#include "rules/records/profile/user_svr.h"
#include "rules/records/service/data_version_upgrade_svr.h"
#include "rules/records/service/main_svr.h"
#include "rules/services/achievement_svr.h"
#include "rules/services/dish_study_svr.h"
#include "rules/services/dish_svr.h"
#include "rules/services/explore_svr.h"
#include "rules/services/formula_svr.h"
#include "rules/services/material_svr.h"
#include "rules/services/shop_svr.h"
#include "rules/services/store_scene_svr.h"
#include "rules/services/tile_svr.h"

namespace lk {
namespace {

// Falls back to protobuf's debug text when the JSON conversion fails, so a log line still shows
// the message and the import is not disturbed.
std::string MessageJson(const google::protobuf::Message& message) {
  std::string json;
  if (!google::protobuf::util::MessageToJsonString(message, &json).ok()) {
    return message.ShortDebugString();
  }
  return json;
}

// Turns a service that was never created into an exception instead of a null dereference. Inside a
// Step it costs only that conversion; in SaveAllServices it reaches the outer handler of
// RecoveryAllData, so no marker is written.
template <class T>
T& Running(T* instance, const char* name) {
  if (instance == nullptr) {
    throw std::logic_error(std::string(name) + " is not running");
  }
  return *instance;
}

// Runs one conversion step; a failure is logged with the step's text and the import goes on.
void Step(const char* errorText, const std::function<void()>& step) {
  // Only exceptions derived from std::exception stop here; anything else would leave the import
  // altogether. The error text needs a {0} for the reason.
  try {
    step();
  } catch (const std::exception& error) {
    Log::Error(errorText, error.what());
  }
}

}  // namespace

std::filesystem::path LegacyDataRecoverySvr::ResolveDbPath(const std::string& setting,
                                                           const std::filesystem::path& dataDir) {
  // With the data folder /data, an empty setting gives /data/jsb.sqlite, old/save.sqlite gives
  // /data/old/save.sqlite, and /mnt/save.sqlite is used unchanged.
  if (setting.empty()) {
    return dataDir / DB_FILE_NAME;
  }
  const std::filesystem::path path(setting);
  return path.is_absolute() ? path : dataDir / path;
}

LegacyDataRecoverySvr::LegacyDataRecoverySvr(std::filesystem::path dbPath)
    : legacyDbPath(std::move(dbPath)), sqliteUtil(std::make_unique<SqliteUtil>()) {
  // The error_code overload reports an inaccessible path as false instead of throwing out of the
  // constructor. A directory of that name counts as absent too.
  std::error_code error;
  const bool exists = std::filesystem::is_regular_file(legacyDbPath, error);
  Log::Info("legacy dataPath {0},{1}", legacyDbPath.string(), exists);
  if (!exists) {
    return;
  }
  if (!sqliteUtil->OpenDb(legacyDbPath)) {
    Log::Error("the earlier database at {0} is damaged or unreadable: nothing is imported", legacyDbPath.string());
    return;
  }
  // Assumes an import is due until the marker says otherwise. A missing marker row yields an empty
  // optional, which never equals "true", so the flag stays set; a marker or a failed read clears
  // it again.
  dataExist = true;
  try {
    const bool recovered = GetValueByKey(RECOVERED_KEY) == RECOVERED_VALUE;
    Log::Info("isRecovered {0}", recovered);
    if (recovered) {
      Log::Info("data has recovery!");
      dataExist = false;
    }
  } catch (const std::exception& readError) {
    Log::Error("the earlier database cannot be read: {0}", readError.what());
    dataExist = false;
  }
  sqliteUtil->CloseDb();
}

// Defined here because the header only forward-declares SqliteUtil and LegacySave, and unique_ptr
// needs the complete types to delete them.
LegacyDataRecoverySvr::~LegacyDataRecoverySvr() = default;

// If several rows share the key, the first one returned is used. An absent row and a row with
// empty text stay distinct: nullopt against an empty string.
std::optional<std::string> LegacyDataRecoverySvr::GetValueByKey(std::string_view key) {
  SqliteReader reader = sqliteUtil->ExecuteSql("select value from data where key = ?1", {std::string(key)});
  std::optional<std::string> value;
  if (reader.Read()) {
    value = reader.GetText(0);
  }
  reader.Close();
  Log::Info("GetValueByKey {0}", value.value_or("null"));
  return value;
}

namespace {

// A stored value is the message's bytes in base64, written as a JSON string: the quotes, if any, go first.
template <class Message>
void DecodeInto(const std::optional<std::string>& value, std::string_view key, Message& message) {
  // Each way to fail has its own message naming the row, so the log tells a missing row from bad
  // base64 and from bytes that do not parse.
  if (!value) {
    throw std::runtime_error("no row \"" + std::string(key) + "\"");
  }
  std::string text = *value;
  // Removes every quote, which loses nothing because base64 has none in its alphabet. A stored
  // "CAE=" with its quotes becomes CAE= and decodes to the two bytes 08 01.
  std::erase(text, '"');
  const std::optional<std::string> bytes = Base64Util::Decode(text);
  if (!bytes) {
    throw std::runtime_error("row \"" + std::string(key) + "\" is not base64");
  }
  if (!message.ParseFromString(*bytes)) {
    throw std::runtime_error("row \"" + std::string(key) + "\" is not a " + message.GetTypeName());
  }
}

}  // namespace

void LegacyDataRecoverySvr::InitData() {
  // Decodes into a local object and hands it over only after all five rows succeeded. If the
  // fourth row throws, `save` still holds what it had before, never a half-filled set.
  auto decoded = std::make_unique<LegacySave>();
  DecodeInto(GetValueByKey(USER_INFO_KEY), USER_INFO_KEY, decoded->userInfoMessage);
  DecodeInto(GetValueByKey(USER_ACCOUNT_KEY), USER_ACCOUNT_KEY, decoded->userAccountMessage);
  DecodeInto(GetValueByKey(USER_DATA_KEY), USER_DATA_KEY, decoded->userDataMessage);
  DecodeInto(GetValueByKey(USER_TILE_DATA_KEY), USER_TILE_DATA_KEY, decoded->userTileDataMessage);
  DecodeInto(GetValueByKey(USER_ACHIEVEMENT_KEY), USER_ACHIEVEMENT_KEY, decoded->userAchievementMessage);
  save = std::move(decoded);
}

// Does not look at `dataExist`, so the id can be read from an earlier file that is already marked.
// It opens and closes the shared connection itself, so it must not be called while another method
// has the database open.
std::optional<std::string> LegacyDataRecoverySvr::GetUid() {
  std::optional<std::string> uid;
  try {
    if (!sqliteUtil->OpenDb(legacyDbPath)) {
      return std::nullopt;
    }
    const std::optional<std::string> value = GetValueByKey(USER_INFO_KEY);
    if (value && !value->empty()) {
      // An object created here has only its user info filled; the other four messages stay at
      // their defaults until InitData replaces the whole object.
      if (!save) {
        save = std::make_unique<LegacySave>();
      }
      DecodeInto(value, USER_INFO_KEY, save->userInfoMessage);
      uid = save->userInfoMessage.uid();
    }
  } catch (const std::exception& error) {
    Log::Error("GetUid error=[{0}]", error.what());
  }
  sqliteUtil->CloseDb();
  return uid;
}

void LegacyDataRecoverySvr::RecoveryAllData() {
  Log::Info("RecoveryAllData");
  if (!dataExist) {
    Log::Info("data not exist, not need recovery");
    return;
  }
  // One attempt for each earlier database found: whatever happens below, this instance does not start again.
  dataExist = false;
  Log::Info("data exist, recovery");
  try {
    if (!sqliteUtil->OpenDb(legacyDbPath)) {
      Log::Error("the earlier database at {0} cannot be opened", legacyDbPath.string());
      return;
    }
    // Reading has its own handler because a failure here must end the import before any service is
    // touched. The marker is not written, so a later start can try again.
    try {
      InitData();
    } catch (const std::exception& error) {
      Log::Error("the earlier saved game cannot be read, nothing imported: {0}", error.what());
      sqliteUtil->CloseDb();
      return;
    }
    // From here the conversions work from `save` alone. The file is closed now because
    // SetRecovered opens it again in read-write mode.
    sqliteUtil->CloseDb();
    // Converting five whole messages to JSON is wasted work when nothing is logged.
    if (Log::Enabled()) {
      Log::Info("legacy user info:{0}", MessageJson(save->userInfoMessage));
      Log::Info("legacy user account:{0}", MessageJson(save->userAccountMessage));
      Log::Info("legacy user data:{0}", MessageJson(save->userDataMessage));
      Log::Info("legacy tiles:{0}", MessageJson(save->userTileDataMessage));
      Log::Info("legacy achievements:{0}", MessageJson(save->userAchievementMessage));
    }

    // A failed step does not hold back what follows. If the tile step throws, the other ten
    // conversions are still stored, and the earlier database is still marked.
    Step("Recovery TimeFilter Data error=[{0}]", [this] { RecoveryTimeFilterData(); });
    Step("Recovery User Data error=[{0}]", [this] { RecoveryUserData(); });
    Step("Recovery Tile Data error=[{0}]", [this] { RecoveryTileData(); });
    Step("Recovery Dish Data error=[{0}]", [this] { RecoveryDishData(); });
    Step("Recovery StoreScene Data error=[{0}]", [this] { RecoveryStoreSceneData(); });
    Step("Recovery Explore Data error=[{0}]", [this] { RecoveryExploreData(); });
    Step("Recovery User Achievement Data error=[{0}]", [this] { RecoveryUserAchievementData(); });
    Step("Recovery Formula Data error=[{0}]", [this] { RecoveryFormulaData(); });
    Step("Recovery Material Data error=[{0}]", [this] { RecoveryMaterialData(); });
    Step("Recovery DishStudy Data error=[{0}]", [this] { RecoveryDishStudyData(); });
    Step("Recovery Shop Data error=[{0}]", [this] { RecoveryShopData(); });
    // The imported player record is of data version 0, so the upgrade brings its tables and rooms up to date.
    Step("Recovery data version upgrade error=[{0}]",
         [] { Running(DataVersionUpgradeSvr::INSTANCE, "the data-version upgrade").Init(); });

    // The marker only follows documents that are safely stored: without it the next start imports again.
    if (!SaveAllServices()) {
      Log::Error("the imported game could not be stored; the earlier database stays unmarked");
    } else if (SetRecovered()) {
      Log::Info("legacy data recovered");
    }
  } catch (const std::exception& error) {
    Log::Error("RecoveryAllData error=[{0}]", error.what());
  }
  // On the usual path the database is already closed by now, so CloseDb has to accept being called
  // again. This call matters when an exception skipped the earlier ones.
  sqliteUtil->CloseDb();
}

bool LegacyDataRecoverySvr::SaveAllServices() {
  MainSvr& mainSvr = Running(MainSvr::INSTANCE, "the main service");
  // Checked before any service is marked, so a refusal leaves their save marks as they were.
  if (mainSvr.IsDisableSave()) {
    Log::Error("saving is off: the imported game is not stored");
    return false;
  }
  DocumentBatch batch;
  // Marks every service, including those no step touched, and gathers all documents before
  // anything is written. One service that cannot be collected therefore means that nothing is
  // stored.
  for (AbstractSvr* svr : mainSvr.SvrList()) {
    svr->MarkSave();
    if (!svr->CollectDocuments(batch)) {
      Log::Error("service {0} cannot be written", static_cast<int>(svr->Kind()));
      return false;
    }
  }
  if (!LocalStorageUtil::SaveMany(batch)) {
    return false;
  }
  // The marks are cleared in a second loop, after the batch is stored. Clearing them while
  // collecting would lose them if SaveMany then failed.
  for (AbstractSvr* svr : mainSvr.SvrList()) {
    svr->ResetSaveMark();
  }
  return true;
}

bool LegacyDataRecoverySvr::SetRecovered() {
  try {
    if (!sqliteUtil->OpenDb(legacyDbPath, SqliteUtil::OpenMode::READ_WRITE)) {
      Log::Error("the earlier database cannot be opened to mark it");
      return false;
    }
    // The table has no key: whatever marker rows there are give way to the one "true".
    sqliteUtil->ExecuteSql("begin immediate").Read();
    // Delete and insert share one transaction, so the file never ends up with its old marker rows
    // gone and no new one. Two existing marker rows, for example, are both deleted and one is
    // inserted.
    try {
      sqliteUtil->ExecuteSql("delete from data where key = ?1", {std::string(RECOVERED_KEY)}).Read();
      sqliteUtil
          ->ExecuteSql("insert into data values(?1, ?2)", {std::string(RECOVERED_KEY), std::string(RECOVERED_VALUE)})
          .Read();
      sqliteUtil->ExecuteSql("commit").Read();
    } catch (...) {
      // Undoes the delete, then passes the error to the outer handler, which logs it and closes
      // the database.
      sqliteUtil->ExecuteSql("rollback").Read();
      throw;
    }
    sqliteUtil->CloseDb();
    return true;
  } catch (const std::exception& error) {
    Log::Error("SetRecovered error=[{0}]", error.what());
    sqliteUtil->CloseDb();
    // The services' documents are already stored at this point; false only means the earlier file
    // carries no new marker.
    return false;
  }
}

void LegacyDataRecoverySvr::RecoveryTimeFilterData() {
  const LegacyRecordConverter converter(*save);
  Running(TimeFilterSvr::INSTANCE, "the time filter").Recovery(converter.CreateTimestamp(), converter.TotalOnlineMs());
}

void LegacyDataRecoverySvr::RecoveryUserData() {
  UserSvr& userSvr = Running(UserSvr::INSTANCE, "the user service");
  // The login's id: an id of the earlier release would not match the next login, which would wipe the game.
  std::string gameId = NativeStorageMgr::INSTANCE != nullptr ? NativeStorageMgr::INSTANCE->GetGameId() : "";
  // Without a login id, the id already in the current player record is kept, so the imported
  // record still belongs to the player this installation knows.
  if (gameId.empty()) {
    gameId = userSvr.Get().gameId;
  }
  const UserData imported = LegacyRecordConverter(*save).User(gameId);
  // Logged before Recovery, while the service still holds the record about to be replaced.
  Log::Info("recovery user data:{0}, replaces:{1}", JsonUtil::ToString(imported), JsonUtil::ToString(userSvr.Get()));
  userSvr.Recovery(imported);
}

void LegacyDataRecoverySvr::RecoveryTileData() {
  const LegacyRecordConverter converter(*save);
  Running(TileSvr::INSTANCE, "the tile service").Recovery(converter.BoardTiles(), converter.BeltTiles());
}

void LegacyDataRecoverySvr::RecoveryDishData() {
  LegacyDishRecords records = LegacyRecordConverter(*save).Dishes();
  Running(DishSvr::INSTANCE, "the dish service")
      .Recovery(std::move(records.inventory), std::move(records.unlockDishIds), std::move(records.highestLevels));
}

void LegacyDataRecoverySvr::RecoveryStoreSceneData() {
  // An empty result is a normal case, not an error: Recovery is not called, and the step counts as
  // done.
  std::optional<LegacyStoreScene> scene = LegacyRecordConverter(*save).StoreScene();
  if (!scene) {
    Log::Info("no achievements in the earlier save: the store scene stays");
    return;
  }
  Running(StoreSceneSvr::INSTANCE, "the store-scene service")
      .Recovery(scene->storeSceneId, std::move(scene->subSceneLockState));
}

void LegacyDataRecoverySvr::RecoveryExploreData() {
  ExploreData data = LegacyRecordConverter(*save).Explore();
  // The log line has to come before the move, which leaves `data` in an unspecified state.
  Log::Info("recovery explore data:{0}", JsonUtil::ToString(data));
  Running(ExploreSvr::INSTANCE, "the exploration service").RecoverExploreData(std::move(data));
}

void LegacyDataRecoverySvr::RecoveryUserAchievementData() {
  // One conversion yields all six parts, and they go to the service in a single call. The four
  // collections are moved, so both log lines must stay above that call.
  LegacyAchievementRecords records = LegacyRecordConverter(*save).Achievements();
  Log::Info("recovery main achievements:{0}", JsonUtil::ToString(records.main));
  Log::Info("recovery branch achievements:{0}", JsonUtil::ToString(records.branch));
  Running(AchievementSvr::INSTANCE, "the achievement service")
      .RecoveryAchievementData(std::move(records.main), std::move(records.branch), std::move(records.dish),
                               std::move(records.guest), records.exchange, records.explore);
}

void LegacyDataRecoverySvr::RecoveryFormulaData() {
  std::vector<FormulaData> list = LegacyRecordConverter(*save).Formulas();
  // Logged first for the same reason as the exploration data: the list is given away on the next
  // line.
  Log::Info("recovery formulas:{0}", JsonUtil::ToString(list));
  Running(FormulaSvr::INSTANCE, "the formula service").RecoveryData(std::move(list));
}

void LegacyDataRecoverySvr::RecoveryMaterialData() {
  std::vector<MaterialData> list = LegacyRecordConverter(*save).Materials();
  Log::Info("recovery materials:{0}", JsonUtil::ToString(list));
  Running(MaterialSvr::INSTANCE, "the material service").RecoveryData(std::move(list));
}

void LegacyDataRecoverySvr::RecoveryDishStudyData() {
  Running(DishStudySvr::INSTANCE, "the dish-study service").Recovery(LegacyRecordConverter(*save).DishStudy());
}

void LegacyDataRecoverySvr::RecoveryShopData() {
  // Only the converter's unlock number reaches the shop service; no list of shop items is passed
  // along.
  Running(ShopSvr::INSTANCE, "the shop service").Recovery(LegacyRecordConverter(*save).ShopUnlockNumber());
}

}  // namespace lk
