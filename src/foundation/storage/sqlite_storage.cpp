/*
 * Keeps one text per key in a table of the database file and goes on in memory when that file
 * takes no writes. Saves, loads and deletes reach the file through EnsureAttached, and a failure
 * leads to one of three ends: a plain refusal, Replace for a damaged file, or HoldInMemory. Both
 * recovery paths meet in the held documents and deletions, which WriteHeld puts into the file in
 * one transaction. Init must come first, since it sets the file path and the SQL texts that the
 * other calls use.
 */
#include "foundation/storage/sqlite_storage.h"

#include <sqlite3.h>

#include <cctype>
#include <stdexcept>
#include <system_error>

#include "foundation/storage/sqlite_mgr.h"
#include "foundation/util/log.h"

namespace lk {
namespace {

// How often single writes to a store held in memory try its file again; a write of several documents (a
// service's turn, a pause, a quit) always tries.
constexpr int HELD_RETRY_WRITES = 30;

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

// The database's "like" for a pattern that ends in "%": letters in either case, "_" for any one character.
bool MatchesPrefixPattern(const std::string& key, const std::string& pattern) {
  // The pattern must not be empty, as its last character is dropped unseen: "Player/%" has 8
  // characters, so the first 7 of the key are compared.
  const std::size_t prefix = pattern.size() - 1;
  if (key.size() < prefix) {
    return false;
  }
  for (std::size_t i = 0; i < prefix; ++i) {
    const auto a = static_cast<unsigned char>(key[i]);
    const auto b = static_cast<unsigned char>(pattern[i]);
    if (b != '_' && std::tolower(a) != std::tolower(b)) {
      return false;
    }
  }
  return true;
}

// Whatever lies at the store's path that the database cannot use: a folder, or a link to nothing.
bool IsNoFile(const std::filesystem::path& path) {
  std::error_code error;
  // symlink_status does not follow a link, so a link to nothing counts as present, while
  // is_regular_file follows it and finds no file. A link to a regular file passes, and so does a
  // missing path, which the database then creates.
  const bool present = std::filesystem::exists(std::filesystem::symlink_status(path, error));
  return present && !std::filesystem::is_regular_file(path, error);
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
    // An error here is not reported: the open in Attach then fails and the store is held in
    // memory.
    std::filesystem::create_directories(pathPrefix, error);
  }
  filePath = pathPrefix / DEFAULT_SQLITE_FILE_NAME;
  Log::Info("Init sqlite manager, filepath: [{0}]", filePath.string());
  // The table must be chosen before Attach, which checks, creates and fills the current table.
  SelectTable(storageId);
  Attach();
}

void SqliteStorage::ChangeStorageId(const std::string& storageId) {
  CheckStorageId(storageId);
  SelectTable(storageId);
  // While the store is held there is no open file to create the table in; the next successful
  // Attach does it.
  if (!heldInMemory) {
    try {
      EnsureAttached();
      CreateTableIfMissing();
    } catch (const SqliteError& failure) {
      HoldInMemory(failure.what());
    }
  }
}

// Splices the name into the SQL unquoted, so the callers run CheckStorageId first. The upsert's
// "on conflict(key)" needs the unique index on key, which is why HasItsShape asks for an index.
void SqliteStorage::SelectTable(const std::string& storageId) {
  currentTable = storageId;
  upsertSql = "Insert into " + currentTable + " values(@key, @value) on conflict(key) do update set value=@value;";
  readSql = "select value from " + currentTable + " where key=@key;";
  deleteSql = "Delete from " + currentTable + " where key=@key;";
  deletePrefixSql = "Delete from " + currentTable + " where key like @pattern;";
}

// Opens the file, checks it, and writes what is held. It ends either with an open connection or
// held in memory; database errors are handled here and do not reach the caller.
void SqliteStorage::Attach() {
  heldWrites = 0;
  try {
    if (IsNoFile(filePath)) {
      // No connection is open yet, so Replace is told to open the path itself.
      Replace("it is not a file", false);
      return;
    }
    sqliteMgr->OpenConnection(filePath);
    everOpened = true;
    if (const std::optional<std::string> damage = FindDamage()) {
      Replace(*damage, true);
      return;
    }
    CreateTableIfMissing();
    WriteHeld();
  } catch (const SqliteError& failure) {
    if (IsDamageCode(failure.code)) {
      Replace(failure.what(), false);
      return;
    }
    // A file that cannot be written may still be read: the game goes on from what it holds.
    if (!everOpened && held.Empty()) {
      HoldReadable();
    }
    HoldInMemory(failure.what());
  }
}

void SqliteStorage::HoldReadable() {
  try {
    sqliteMgr->OpenReadOnly(filePath);
    for (SqliteMgr::SalvagedRow& row : sqliteMgr->SalvageTable(currentTable).rows) {
      // Null and empty values are kept without asking isReadable; a value it refuses is left out.
      if (!row.value || row.value->empty() || !isReadable || isReadable(*row.value)) {
        Hold(row.key, std::move(row.value), true);
      }
    }
  } catch (const SqliteError& failure) {
    Log::Warning("the store {0} cannot be read either: {1}", filePath.string(), failure.what());
  }
  // The read-only connection must not stay open, because EnsureAttached would take it for a store
  // that accepts writes.
  sqliteMgr->CloseConnection();
}

bool SqliteStorage::IsHeldRemoved(const std::string& key) const {
  for (const std::string& pattern : held.removedPatterns) {
    if (MatchesPrefixPattern(key, pattern)) return true;
  }
  for (const std::string& removed : held.removedKeys) {
    if (removed == key) return true;
  }
  return false;
}

void SqliteStorage::AttachIfDue(bool always) {
  // With a limit of 30, the 30th single write since the last attempt tries the file again; Attach
  // sets the count back to 0.
  if (always || ++heldWrites >= HELD_RETRY_WRITES) {
    Attach();
  }
}

bool SqliteStorage::Flush() {
  if (heldInMemory) {
    Attach();
  }
  return !heldInMemory;
}

void SqliteStorage::EnsureAttached() {
  if (!sqliteMgr->IsOpen()) {
    Attach();
  }
  // Attach reports failure by leaving the connection closed. Throwing here lets callers handle it
  // in the same catch as a failed statement, where heldInMemory tells the two apart.
  if (!sqliteMgr->IsOpen()) {
    throw SqliteError(SQLITE_CANTOPEN, "the store has no file");
  }
}

// Returns the reason the file must be replaced, or nothing. The shape is tested before the rows
// are read, because the salvage takes key and value by column position.
std::optional<std::string> SqliteStorage::FindDamage() {
  if (!sqliteMgr->PassesCheck()) {
    return "it fails the database's check";
  }
  if (!sqliteMgr->ExistTable(currentTable)) {
    return std::nullopt;  // a new store
  }
  if (!HasItsShape()) {
    return "its table has another shape";
  }
  const SqliteMgr::Salvage rows = sqliteMgr->SalvageTable(currentTable);
  if (rows.incomplete) {
    return "rows cannot be read";
  }
  for (const SqliteMgr::SalvagedRow& row : rows.rows) {
    if (row.value && !row.value->empty() && isReadable && !isReadable(*row.value)) {
      return "the value of " + row.key + " cannot be read";
    }
  }
  return std::nullopt;
}

bool SqliteStorage::HasItsShape() {
  const std::optional<std::string> sql = sqliteMgr->ExecuteScalar(
      "select sql from sqlite_master where type='table' and name=@name;", {{"@name", currentTable}});
  // The database stores the statement's text with its opening words in capitals, so this must
  // match the text in CreateTableIfMissing to the space. Change both together, or a good store
  // will be replaced.
  const std::string expected = "CREATE TABLE " + currentTable + "(key Text Unique NOT NULL, value Text)";
  const std::optional<std::string> unique = sqliteMgr->ExecuteScalar(
      "select count(*) from sqlite_master where type='index' and tbl_name=@name;", {{"@name", currentTable}});
  return sql == expected && unique.value_or("0") != "0";
}

bool SqliteStorage::IsDamage(int code) {
  if (IsDamageCode(code)) {
    return true;
  }
  // A statement that the schema no longer fits ("no such column") fails as a plain error.
  if ((code & 0xFF) != SQLITE_ERROR || !sqliteMgr->IsOpen()) {
    return false;
  }
  try {
    return sqliteMgr->ExistTable(currentTable) && !HasItsShape();
  } catch (const SqliteError& failure) {
    return IsDamageCode(failure.code);
  }
}

// Salvages into memory, closes, moves the old file aside, then fills a new one. With `readable`
// the open connection is used for the salvage, otherwise the file is opened read-only. If a later
// step fails, the salvaged documents remain held.
void SqliteStorage::Replace(const std::string& why, bool readable) {
  Log::Error("the store {0} is damaged ({1}); what can be read of it goes into a new store", filePath.string(), why);
  Repair repair;
  SqliteMgr::Salvage salvage;
  try {
    if (readable) {
      sqliteMgr->TolerateDamage();
    } else {
      sqliteMgr->OpenReadOnly(filePath);
    }
    salvage = sqliteMgr->SalvageTable(currentTable);
  } catch (const SqliteError& failure) {
    Log::Warning("nothing can be read of the damaged store: {0}", failure.what());
    salvage.incomplete = true;
  }
  repair.unreadParts = salvage.incomplete;
  for (SqliteMgr::SalvagedRow& row : salvage.rows) {
    if (row.value && !row.value->empty() && isReadable && !isReadable(*row.value)) {
      repair.lostKeys.push_back(row.key);
      continue;
    }
    // Counts rows that were read, including those that a held document or deletion then overrides.
    ++repair.carried;
    // What is held is newer than what the damaged file had, and what was deleted since stays deleted.
    if (!IsHeldRemoved(row.key)) {
      Hold(row.key, std::move(row.value), true);
    }
  }
  // The file must be closed before it is renamed, or the connection would go on using the moved
  // file.
  sqliteMgr->CloseConnection();
  Log::Warning("{0} documents carried from the damaged store, {1} refused{2}", repair.carried, repair.lostKeys.size(),
               repair.unreadParts ? ", and some could not be read" : "");
  try {
    repair.movedTo = SqliteMgr::MoveAside(filePath);
    // Recorded before the new file is opened, so that a failure there does not lose the repair.
    // The catch adds it only when the move itself failed, which keeps it to one entry.
    repairs.push_back(repair);
    sqliteMgr->OpenConnection(filePath);
    CreateTableIfMissing();
    WriteHeld();
  } catch (const SqliteError& failure) {
    if (repair.movedTo.empty()) {
      repairs.push_back(repair);
    }
    HoldInMemory(failure.what());
  }
}

void SqliteStorage::HoldInMemory(const std::string& why) {
  sqliteMgr->CloseConnection();
  if (!heldInMemory) {
    Log::Error("the store {0} takes no writes ({1}); the game is held in memory until it does", filePath.string(), why);
  }
  heldInMemory = true;
  // The flag is set before the callback runs, so a callback that comes back into the store does
  // not announce it twice.
  if (!announcedHeld) {
    announcedHeld = true;
    if (onHeldInMemory) {
      onHeldInMemory();
    }
  }
}

void SqliteStorage::Hold(const std::string& key, std::optional<std::string> value, bool keepNewer) {
  if (keepNewer) {
    held.docs.try_emplace(key, std::move(value));
  } else {
    held.docs.insert_or_assign(key, std::move(value));
  }
}

void SqliteStorage::WriteHeld() {
  if (held.Empty()) {
    heldInMemory = false;
    return;
  }
  // Deletions go first, so a document saved after its prefix was removed survives: "A/%" clears
  // the old rows, then "A/x.json" is written.
  InTransaction([this] {
    for (const std::string& pattern : held.removedPatterns) {
      sqliteMgr->Execute(deletePrefixSql, {{"@pattern", pattern}});
    }
    for (const std::string& key : held.removedKeys) {
      sqliteMgr->Execute(deleteSql, {{"@key", key}});
    }
    for (const auto& [key, value] : held.docs) {
      Upsert(key, value);
    }
  });
  if (heldInMemory) {
    Log::Warning("the store {0} takes writes again; {1} held documents were written", filePath.string(),
                 held.docs.size());
  }
  // Reached only after the commit; when the transaction throws, everything stays held for the next
  // attempt.
  held = Held{};
  heldInMemory = false;
}

template <class Body>
void SqliteStorage::InTransaction(Body body) {
  // IMMEDIATE takes the write lock at once, so a locked file fails before the body runs. It stands
  // outside the try because a failed BEGIN leaves nothing to roll back.
  sqliteMgr->Execute("BEGIN IMMEDIATE;");
  try {
    body();
    sqliteMgr->Execute("COMMIT;");
  } catch (...) {
    try {
      sqliteMgr->Execute("ROLLBACK;");
    } catch (const SqliteError& rollbackError) {
      // Only logged, so that the caller gets the first error; the database may already have rolled
      // back by itself.
      Log::Error("rollback failed: {0}", rollbackError.what());
    }
    throw;
  }
}

void SqliteStorage::HoldAll(const std::vector<std::pair<std::string, std::string>>& docs) {
  for (const auto& [key, data] : docs) {
    Hold(key, data, false);
  }
}

void SqliteStorage::CreateTableIfMissing() {
  if (!sqliteMgr->ExistTable(currentTable)) {
    Log::Info("Create table: [{0}]", currentTable);
    sqliteMgr->Execute("create table " + currentTable + "(key Text Unique NOT NULL, value Text);");
  }
}

// Held documents stay in memory, and the next call that needs the file opens it again.
void SqliteStorage::CloseConnection() { sqliteMgr->CloseConnection(); }

bool SqliteStorage::Upsert(const std::string& key, const std::optional<std::string>& data) {
  return sqliteMgr->Execute(upsertSql, {{"@key", key}, {"@value", data}}) > 0;
}

bool SqliteStorage::Write(const std::vector<std::pair<std::string, std::string>>& docs, bool always) {
  if (heldInMemory) {
    // Held before the attempt, so that a successful Attach writes these documents too. A false
    // result here still leaves them loadable from memory.
    HoldAll(docs);
    AttachIfDue(always);
    return !heldInMemory;
  }
  try {
    EnsureAttached();
    InTransaction([&] {
      for (const auto& [key, data] : docs) {
        Upsert(key, data);
      }
    });
    return true;
  } catch (const SqliteError& failure) {
    // EnsureAttached may have just switched to memory, or the file is damaged; in both cases the
    // documents are held, and Replace writes them to the new store. Other errors, such as a full
    // disk, hold nothing.
    if (heldInMemory || IsDamage(failure.code)) {
      HoldAll(docs);
      if (!heldInMemory) {
        Replace(failure.what(), true);
      }
      return !heldInMemory;
    }
    Log::Error("save of {0} failed, nothing was written: {1}", docs.size() == 1 ? docs[0].first : "the documents",
               failure.what());
    return false;
  }
}

bool SqliteStorage::SaveStr(const std::string& key, const std::string& data) {
  if (key.empty()) {
    Log::Error("SaveStr with an empty key");
    return false;
  }
  return Write({{key, data}}, false);
}

bool SqliteStorage::SaveMany(const std::vector<std::pair<std::string, std::string>>& docs) {
  for (const auto& doc : docs) {
    if (doc.first.empty()) {
      Log::Error("SaveMany with an empty key");
      return false;
    }
  }
  return Write(docs, true);
}

std::optional<std::string> SqliteStorage::LoadStr(const std::string& key) {
  // The second pass reads again after the first replaced the file or fell back to memory.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (heldInMemory) {
      const auto it = held.docs.find(key);
      return it != held.docs.end() ? it->second : std::nullopt;
    }
    try {
      EnsureAttached();
      return sqliteMgr->ExecuteScalar(readSql, {{"@key", key}});
    } catch (const SqliteError& failure) {
      if (heldInMemory || !IsDamage(failure.code)) {
        Log::Error("load of {0} failed: {1}", key, failure.what());
        if (!heldInMemory) return std::nullopt;
        continue;
      }
      Replace(failure.what(), true);
    }
  }
  return std::nullopt;
}

int SqliteStorage::Run(const std::string& sql, const std::string& name, const std::string& value) {
  EnsureAttached();
  if (name.empty()) {
    return sqliteMgr->Execute(sql);
  }
  return sqliteMgr->Execute(sql, {{name.c_str(), value}});
}

bool SqliteStorage::Delete(const std::string& sql, const std::string& name, const std::string& value, bool isPattern) {
  if (!heldInMemory) {
    try {
      return Run(sql, name, value) > 0;
    } catch (const SqliteError& failure) {
      if (!heldInMemory && !IsDamage(failure.code)) {
        Log::Error("delete failed: {0}", failure.what());
        return false;
      }
      if (!heldInMemory) {
        Replace(failure.what(), true);
      }
    }
    if (!heldInMemory) {
      try {
        // Replace carried the salvaged rows into the new store, among them those to be deleted, so
        // the statement runs again.
        return Run(sql, name, value) > 0;
      } catch (const SqliteError& failure) {
        Log::Error("delete failed: {0}", failure.what());
        return false;
      }
    }
  }
  // Without a file the result speaks only for the held documents. The deletion is also remembered,
  // for the rows still in the file.
  bool any = false;
  for (auto it = held.docs.begin(); it != held.docs.end();) {
    const bool match = isPattern ? MatchesPrefixPattern(it->first, value) : it->first == value;
    any = any || match;
    it = match ? held.docs.erase(it) : std::next(it);
  }
  (isPattern ? held.removedPatterns : held.removedKeys).push_back(value);
  AttachIfDue(true);
  return any;
}

bool SqliteStorage::Remove(const std::string& key) { return Delete(deleteSql, "@key", key, false); }

bool SqliteStorage::RemovePrefix(const std::string& prefix) {
  // An empty prefix gives "%", which removes every document.
  return Delete(deletePrefixSql, "@pattern", prefix + "%", true);
}

// Keys are never null, so "like '%'" is every row.
bool SqliteStorage::RemoveAll() { return Delete(deletePrefixSql, "@pattern", "%", true); }

}  // namespace lk
