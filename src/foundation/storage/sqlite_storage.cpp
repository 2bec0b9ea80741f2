#include "foundation/storage/sqlite_storage.h"

#include <stdexcept>
#include <system_error>

#include "foundation/storage/sqlite_mgr.h"
#include "foundation/util/log.h"

namespace lk {
namespace {

// The table name is the one part of the SQL that cannot be a bound parameter, so it is held to a plain name.
void CheckStorageId(const std::string& storageId) {
  if (storageId.empty()) {
    throw std::invalid_argument("StorageKey is null or empty.");
  }
  for (const char c : storageId) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!plain) {
      throw std::invalid_argument("StorageKey must be letters, digits and underscores.");
    }
  }
}

}  // namespace

SqliteStorage::SqliteStorage() : sqliteMgr(std::make_unique<SqliteMgr>()) {}

SqliteStorage::~SqliteStorage() = default;

void SqliteStorage::Init(const std::string& storageId, const std::filesystem::path& pathPrefix) {
  CheckStorageId(storageId);
  if (pathPrefix.empty()) {
    throw std::invalid_argument("pathPrefix is null or empty.");
  }
  std::error_code error;
  if (!std::filesystem::exists(pathPrefix, error)) {
    Log::Info("Create Storage Directory: [{0}]", pathPrefix.string());
    std::filesystem::create_directories(pathPrefix, error);
  }
  const std::filesystem::path file = pathPrefix / DEFAULT_SQLITE_FILE_NAME;
  Log::Info("Init sqlite manager, filepath: [{0}]", file.string());
  sqliteMgr->OpenConnection(file);
  ChangeStorageId(storageId);
}

void SqliteStorage::ChangeStorageId(const std::string& storageId) {
  CheckStorageId(storageId);
  currentTable = storageId;
  upsertSql = "Insert into " + currentTable + " values(@key, @value) on conflict(key) do update set value=@value;";
  readSql = "select value from " + currentTable + " where key=@key;";
  deleteSql = "Delete from " + currentTable + " where key=@key;";
  deletePrefixSql = "Delete from " + currentTable + " where key like @pattern;";
  deleteAllSql = "Delete from " + currentTable + ";";
  CreateTableIfMissing();
}

void SqliteStorage::CreateTableIfMissing() {
  if (!sqliteMgr->ExistTable(currentTable)) {
    Log::Info("Create table: [{0}]", currentTable);
    sqliteMgr->Execute("create table " + currentTable + "(key Text Unique NOT NULL, value Text);");
  }
}

void SqliteStorage::EnsureConnection() {
  if (!sqliteMgr->CheckConnection()) {
    CreateTableIfMissing();
  }
}

void SqliteStorage::CloseConnection() { sqliteMgr->CloseConnection(); }

bool SqliteStorage::Upsert(const std::string& key, const std::string& data) {
  return sqliteMgr->Execute(upsertSql, {{"@key", key}, {"@value", data}}) > 0;
}

bool SqliteStorage::SaveStr(const std::string& key, const std::string& data) {
  if (key.empty()) {
    Log::Error("SaveStr with an empty key");
    return false;
  }
  try {
    EnsureConnection();
    return Upsert(key, data);
  } catch (const SqliteError& error) {
    Log::Error("save of {0} failed: {1}", key, error.what());
    return false;
  }
}

bool SqliteStorage::SaveMany(const std::vector<std::pair<std::string, std::string>>& docs) {
  for (const auto& doc : docs) {
    if (doc.first.empty()) {
      Log::Error("SaveMany with an empty key");
      return false;
    }
  }
  try {
    EnsureConnection();
    sqliteMgr->Execute("BEGIN IMMEDIATE;");
    try {
      for (const auto& [key, data] : docs) {
        Upsert(key, data);
      }
      sqliteMgr->Execute("COMMIT;");
    } catch (...) {
      try {
        sqliteMgr->Execute("ROLLBACK;");
      } catch (const SqliteError& rollbackError) {
        Log::Error("rollback failed: {0}", rollbackError.what());
      }
      throw;
    }
    return true;
  } catch (const SqliteError& error) {
    Log::Error("save of {0} documents failed, none was written: {1}", docs.size(), error.what());
    return false;
  }
}

std::optional<std::string> SqliteStorage::LoadStr(const std::string& key) {
  try {
    EnsureConnection();
    return sqliteMgr->ExecuteScalar(readSql, {{"@key", key}});
  } catch (const SqliteError& error) {
    Log::Error("load of {0} failed: {1}", key, error.what());
    return std::nullopt;
  }
}

int SqliteStorage::Run(const std::string& sql, const std::string& name, const std::string& value) {
  try {
    EnsureConnection();
    if (name.empty()) {
      return sqliteMgr->Execute(sql);
    }
    return sqliteMgr->Execute(sql, {{name.c_str(), value}});
  } catch (const SqliteError& error) {
    Log::Error("delete failed: {0}", error.what());
    return 0;
  }
}

bool SqliteStorage::Remove(const std::string& key) { return Run(deleteSql, "@key", key) > 0; }

bool SqliteStorage::RemovePrefix(const std::string& prefix) {
  return Run(deletePrefixSql, "@pattern", prefix + "%") > 0;
}

bool SqliteStorage::RemoveAll() { return Run(deleteAllSql, "", "") > 0; }

}  // namespace lk
