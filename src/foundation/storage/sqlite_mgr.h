#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lk {

// A failed database call; `code` is the database's result code.
class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
  int code;
};

// True for the result codes that mean the file itself is damaged, as opposed to a full disk or a locked file.
bool IsDamageCode(int code);

// The one connection to the store's database file. Every statement is prepared once and kept; parameters are
// always bound ("@key"), never spliced into the text. The file is opened in WAL mode with synchronous=NORMAL: a
// crash may lose the last writes but never corrupts the file. What to do with a damaged file is the owner's
// choice: this class finds the damage, reads what it can of it, and moves it aside.
class SqliteMgr {
 public:
  struct Param {
    const char* name = nullptr;
    std::optional<std::string> value;  // nothing binds null
  };

  SqliteMgr();
  ~SqliteMgr();
  SqliteMgr(const SqliteMgr&) = delete;
  SqliteMgr& operator=(const SqliteMgr&) = delete;

  // A row read back from a damaged table, its columns taken by position.
  struct SalvagedRow {
    std::string key;
    std::optional<std::string> value;
  };
  struct Salvage {
    std::vector<SalvagedRow> rows;
    // Whether some part of the file could not be read, so that rows may be missing.
    bool incomplete = false;
  };

  // Throws SqliteError when the file cannot be opened or is not a database.
  void OpenConnection(const std::filesystem::path& path);
  // Opens the file for reading only, tolerating damage, so that what is left of it can be salvaged. Throws
  // SqliteError.
  void OpenReadOnly(const std::filesystem::path& path);
  // Reads on past a file shorter than its header says, as the salvage needs; on a connection that writes nothing.
  void TolerateDamage();
  void CloseConnection();
  bool IsOpen() const { return connection != nullptr; }
  // True when the connection is open; otherwise opens it again and returns false.
  bool CheckConnection();

  // Rows changed. Throws SqliteError.
  int Execute(const std::string& sql, std::initializer_list<Param> params = {});
  // The first column of the first row; nothing for no row or null. Throws SqliteError.
  std::optional<std::string> ExecuteScalar(const std::string& sql, std::initializer_list<Param> params = {});
  // The first row, each column by name (nothing for null); nothing when there is no row. Throws SqliteError.
  using Row = std::map<std::string, std::optional<std::string>, std::less<>>;
  std::optional<Row> ExecuteQueryOne(const std::string& sql, std::initializer_list<Param> params = {});
  bool ExistTable(const std::string& name);
  // The tables of the file, apart from the database's own.
  std::vector<std::string> TableNames();
  // The database's own check of every page, index and record; false when it finds damage. Throws SqliteError.
  bool PassesCheck();
  // Every row of `table` that can still be read, the first two columns after the row id taken as key and value. A
  // page that cannot be read is stepped over, so that one damaged page costs only the rows on it. Never throws.
  Salvage SalvageTable(const std::string& table);

  // Moves a damaged file, with the journal beside it, to a dated name beside it and returns that name. Whatever
  // lies at `path` goes: a file, a folder or a link. Throws SqliteError when it cannot be moved.
  static std::filesystem::path MoveAside(const std::filesystem::path& path);

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  void Open(const std::string& name, int flags);
  void Configure();
  sqlite3_stmt* Prepare(const std::string& sql, std::initializer_list<Param> params);
  // Steps a prepared query once: true at a row, false when there is none. Throws SqliteError.
  bool StepToFirstRow(sqlite3_stmt* statement);
  [[noreturn]] void Fail(int code, const std::string& what);

  sqlite3* connection = nullptr;
  std::filesystem::path filePath;
  std::map<std::string, Statement, std::less<>> statements;
};

}  // namespace lk
