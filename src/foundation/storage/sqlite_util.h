#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace lk {

// The rows of one statement run by SqliteUtil, read one after another.
class SqliteReader {
 public:
  SqliteReader(SqliteReader&&) noexcept;
  SqliteReader& operator=(SqliteReader&&) noexcept;
  ~SqliteReader();

  // Moves to the next row; false after the last. Throws SqliteError when reading fails.
  bool Read();
  int FieldCount() const;
  std::string GetName(int column) const;
  bool IsNull(int column) const;
  std::int64_t GetInt64(int column) const;
  // The column as text, or as the raw bytes of a blob; nothing for null.
  std::optional<std::string> GetText(int column) const;
  std::optional<std::string> GetBytes(int column) const;
  void Close();

 private:
  friend class SqliteUtil;
  explicit SqliteReader(sqlite3_stmt* statement);
  void CheckColumn(int column) const;

  sqlite3_stmt* statement = nullptr;
  bool onRow = false;
};

// Minimal access to another SQLite file, used to import the saved game of the earlier version. The file is
// opened read-only unless the caller asks to write, and never created: looking for a file that is not there
// leaves nothing behind.
class SqliteUtil {
 public:
  enum class OpenMode { READ_ONLY, READ_WRITE };

  SqliteUtil();
  ~SqliteUtil();
  SqliteUtil(const SqliteUtil&) = delete;
  SqliteUtil& operator=(const SqliteUtil&) = delete;

  // False (after logging the reason) when the file is missing or cannot be opened.
  bool OpenDb(const std::filesystem::path& dbPath, OpenMode mode = OpenMode::READ_ONLY);
  void CloseDb();
  // Prepares one statement and binds the texts to its parameters ?1, ?2, ... in order; a statement that changes
  // rows runs at the reader's first Read. Throws SqliteError with the database's own message when it fails.
  SqliteReader ExecuteSql(const std::string& sql, std::initializer_list<std::string> params = {});

 private:
  sqlite3* connection = nullptr;
};

}  // namespace lk
