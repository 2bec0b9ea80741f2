#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace lk {

// A failed database call; `code` is the database's result code.
class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
  int code;
};

// The one connection to the store's database file. Every statement is prepared once and kept; parameters are
// always bound ("@key"), never spliced into the text. The file is opened in WAL mode with synchronous=NORMAL: a
// crash may lose the last writes but never corrupts the file. A file that is not a database is moved aside under
// a new name, never deleted, and an empty database takes its place.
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

  // Throws SqliteError when the file cannot be opened (or a damaged one cannot be moved aside).
  void OpenConnection(const std::filesystem::path& path);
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

  // The path a damaged file was moved to at the last open, if any.
  const std::optional<std::filesystem::path>& MovedAsidePath() const { return movedAside; }

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  void Open(const std::filesystem::path& path);
  void Configure();
  void MoveAside(const std::filesystem::path& path);
  sqlite3_stmt* Prepare(const std::string& sql, std::initializer_list<Param> params);
  // Steps a prepared query once: true at a row, false when there is none. Throws SqliteError.
  bool StepToFirstRow(sqlite3_stmt* statement);
  [[noreturn]] void Fail(int code, const std::string& what);

  sqlite3* connection = nullptr;
  std::filesystem::path filePath;
  std::map<std::string, Statement, std::less<>> statements;
  std::optional<std::filesystem::path> movedAside;
};

}  // namespace lk
