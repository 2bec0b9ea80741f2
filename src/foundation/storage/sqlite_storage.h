#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/storage/i_storage.h"

namespace lk {

class SqliteMgr;

// The current store: one table per storage id in the file "data.sqlite", with the columns key and value.
// Database failures (a full disk, a locked file) are logged and returned as false or nothing.
class SqliteStorage : public IStorage {
 public:
  static constexpr const char* DEFAULT_SQLITE_FILE_NAME = "data.sqlite";
  static constexpr const char* COLUMN_KEY_NAME = "key";
  static constexpr const char* COLUMN_VALUE_NAME = "value";

  SqliteStorage();
  ~SqliteStorage() override;

  void Init(const std::string& storageId, const std::filesystem::path& pathPrefix) override;
  void ChangeStorageId(const std::string& storageId) override;
  bool SaveStr(const std::string& key, const std::string& data) override;
  bool SaveMany(const std::vector<std::pair<std::string, std::string>>& docs) override;
  std::optional<std::string> LoadStr(const std::string& key) override;
  bool Remove(const std::string& key) override;
  bool RemovePrefix(const std::string& prefix) override;
  bool RemoveAll() override;

  // Closes the connection; the next operation opens it again.
  void CloseConnection();
  SqliteMgr& Mgr() { return *sqliteMgr; }

 private:
  void EnsureConnection();
  void CreateTableIfMissing();
  bool Upsert(const std::string& key, const std::string& data);
  int Run(const std::string& sql, const std::string& name, const std::string& value);

  std::unique_ptr<SqliteMgr> sqliteMgr;
  std::string currentTable;
  // The statements of the current table, built once when it is selected.
  std::string upsertSql;
  std::string readSql;
  std::string deleteSql;
  std::string deletePrefixSql;
  std::string deleteAllSql;
};

}  // namespace lk
