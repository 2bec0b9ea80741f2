#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/storage/i_storage.h"

namespace lk {

class SqliteMgr;

// The current store: one table per storage id in the file "data.sqlite", with the columns key and value.
//
// A full disk or a locked file is logged and returned as false or nothing. A damaged file is replaced: one that
// fails the database's check, whose table has another shape, with a row or value that cannot be read, or that is
// not a file at all. Every row that can still be read is carried into a new file first, and the damaged one moves
// aside under a dated name with its journal. When no file takes writes at all (a full or read-only disk), the
// documents are held in memory: reads find them there, later writes try the file again (a write of several
// documents always, a single one now and then), and the first that succeeds writes everything held.
class SqliteStorage : public IStorage {
 public:
  static constexpr const char* DEFAULT_SQLITE_FILE_NAME = "data.sqlite";
  static constexpr const char* COLUMN_KEY_NAME = "key";
  static constexpr const char* COLUMN_VALUE_NAME = "value";

  // What the replacement of a damaged file did.
  struct Repair {
    std::filesystem::path movedTo;  // empty when the damaged file could not be moved
    int carried = 0;
    std::vector<std::string> lostKeys;  // rows that were read but whose value was refused
    bool unreadParts = false;           // rows may be missing that could not be read at all
  };

  SqliteStorage();
  ~SqliteStorage() override;

  // Whether a stored value can still be read by its owner; a store with a value that cannot counts as damaged.
  // Set before Init; unset, every value counts as readable.
  std::function<bool(const std::string& value)> isReadable;
  // Called once, when the store first has to hold its documents in memory.
  std::function<void()> onHeldInMemory;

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
  // True while no file takes the store's writes.
  bool IsHeldInMemory() const { return heldInMemory; }
  // Tries to write what is held in memory; true when nothing is left held.
  bool Flush();
  // The replacements of damaged files since Init, the first first.
  const std::vector<Repair>& Repairs() const { return repairs; }

 private:
  // The documents that no file holds yet, and the deletions to run before they are written.
  struct Held {
    std::map<std::string, std::optional<std::string>, std::less<>> docs;
    std::vector<std::string> removedKeys;
    std::vector<std::string> removedPatterns;
    bool Empty() const { return docs.empty() && removedKeys.empty() && removedPatterns.empty(); }
  };

  void SelectTable(const std::string& storageId);
  // Opens the file, replacing it when damaged, and writes what is held; ends with the file open or the documents
  // held in memory. Never throws.
  void Attach();
  void AttachIfDue(bool always);
  void EnsureAttached();
  // Why the open file cannot be kept, or nothing when it can.
  std::optional<std::string> FindDamage();
  bool HasItsShape();
  // Whether a failed call means that the file is damaged.
  bool IsDamage(int code);
  void Replace(const std::string& why, bool readable);
  void HoldInMemory(const std::string& why);
  // Holds what a file that takes no writes still gives to a reader.
  void HoldReadable();
  bool IsHeldRemoved(const std::string& key) const;
  void Hold(const std::string& key, std::optional<std::string> value, bool keepNewer);
  void WriteHeld();
  // Runs `body` in one transaction, rolled back when it throws.
  template <class Body>
  void InTransaction(Body body);
  void HoldAll(const std::vector<std::pair<std::string, std::string>>& docs);
  void CreateTableIfMissing();
  bool Upsert(const std::string& key, const std::optional<std::string>& data);
  bool Write(const std::vector<std::pair<std::string, std::string>>& docs, bool always);
  int Run(const std::string& sql, const std::string& name, const std::string& value);
  bool Delete(const std::string& sql, const std::string& name, const std::string& value, bool isPattern);

  std::unique_ptr<SqliteMgr> sqliteMgr;
  std::filesystem::path filePath;
  std::string currentTable;
  // The statements of the current table, built once when it is selected.
  std::string upsertSql;
  std::string readSql;
  std::string deleteSql;
  std::string deletePrefixSql;

  Held held;
  bool heldInMemory = false;
  bool announcedHeld = false;
  bool everOpened = false;
  int heldWrites = 0;
  std::vector<Repair> repairs;
};

}  // namespace lk
