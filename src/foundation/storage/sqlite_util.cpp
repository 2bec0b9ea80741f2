/*
 * Opens an existing SQLite file and runs single statements on it, handing the rows back through a
 * move-only reader. ExecuteSql prepares and binds but does not step, so nothing runs until the
 * first Read, and the value getters work only while the last Read returned true. A reader owns its
 * statement and finalizes it on Close or destruction. A failed open comes back as false, while a
 * failed statement is thrown as SqliteError.
 */
#include "foundation/storage/sqlite_util.h"

#include <sqlite3.h>

#include <stdexcept>
#include <system_error>

#include "foundation/storage/sqlite_mgr.h"
#include "foundation/util/log.h"

namespace lk {

SqliteReader::SqliteReader(sqlite3_stmt* statement) : statement(statement) {}

// Takes the statement over and empties the source, so that it is finalized exactly once; the
// emptied reader answers false to Read and has zero columns.
SqliteReader::SqliteReader(SqliteReader&& other) noexcept : statement(other.statement), onRow(other.onRow) {
  other.statement = nullptr;
  other.onRow = false;
}

SqliteReader& SqliteReader::operator=(SqliteReader&& other) noexcept {
  // Without the self test, Close would finalize the very statement about to be taken.
  if (this != &other) {
    Close();
    statement = other.statement;
    onRow = other.onRow;
    other.statement = nullptr;
    other.onRow = false;
  }
  return *this;
}

SqliteReader::~SqliteReader() { Close(); }

bool SqliteReader::Read() {
  if (statement == nullptr) {
    return false;
  }
  const int code = sqlite3_step(statement);
  if (code == SQLITE_ROW) {
    onRow = true;
    return true;
  }
  // Cleared at the end and on an error alike, so the value getters throw from then on instead of
  // reading a row that is gone.
  onRow = false;
  if (code != SQLITE_DONE) {
    throw SqliteError(code, sqlite3_errmsg(sqlite3_db_handle(statement)));
  }
  return false;
}

int SqliteReader::FieldCount() const { return statement != nullptr ? sqlite3_column_count(statement) : 0; }

// Columns count from 0: with two fields, 1 passes and 2 throws, as does any column before the
// first Read.
void SqliteReader::CheckColumn(int column) const {
  if (!onRow || column < 0 || column >= FieldCount()) {
    throw std::out_of_range("no such column on this row: " + std::to_string(column));
  }
}

std::string SqliteReader::GetName(int column) const {
  if (column < 0 || column >= FieldCount()) {
    throw std::out_of_range("no such column: " + std::to_string(column));
  }
  return sqlite3_column_name(statement, column);
}

bool SqliteReader::IsNull(int column) const {
  CheckColumn(column);
  return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

std::int64_t SqliteReader::GetInt64(int column) const {
  CheckColumn(column);
  return sqlite3_column_int64(statement, column);
}

std::optional<std::string> SqliteReader::GetText(int column) const {
  CheckColumn(column);
  if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
    return std::nullopt;
  }
  // The text call comes first because it may convert the value to UTF-8, and the byte count must
  // be that of the converted text. Passing the length keeps embedded zero characters.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

std::optional<std::string> SqliteReader::GetBytes(int column) const {
  CheckColumn(column);
  if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
    return std::nullopt;
  }
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

void SqliteReader::Close() {
  if (statement != nullptr) {
    sqlite3_finalize(statement);
    statement = nullptr;
  }
  onRow = false;
}

SqliteUtil::SqliteUtil() = default;

SqliteUtil::~SqliteUtil() { CloseDb(); }

bool SqliteUtil::OpenDb(const std::filesystem::path& dbPath, OpenMode mode) {
  CloseDb();
  Log::Info("connection string {0}", "Data Source=" + dbPath.string());
  std::error_code error;
  // The error_code form makes a failed look-up count as no file instead of throwing.
  if (!std::filesystem::is_regular_file(dbPath, error)) {
    Log::Info("OpenDb error {0}", "no such file");
    return false;
  }
  const int flags = mode == OpenMode::READ_WRITE ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
  const int code = sqlite3_open_v2(dbPath.c_str(), &connection, flags, nullptr);
  if (code == SQLITE_OK) {
    // Reading the schema is what finds a file that is not a database.
    char* message = nullptr;
    const int check = sqlite3_exec(connection, "select count(*) from sqlite_master;", nullptr, nullptr, &message);
    sqlite3_free(message);
    if (check == SQLITE_OK) {
      return true;
    }
  }
  // A failed open can still leave a handle, which holds the message and has to be closed after it
  // is read; with no handle, the text comes from the code alone.
  Log::Warning("OpenDb error {0}", connection != nullptr ? sqlite3_errmsg(connection) : sqlite3_errstr(code));
  CloseDb();
  return false;
}

void SqliteUtil::CloseDb() {
  if (connection == nullptr) {
    return;
  }
  // Readers still open keep the connection alive until they finish.
  sqlite3_close_v2(connection);
  connection = nullptr;
  Log::Info("Disconnected from db.");
}

SqliteReader SqliteUtil::ExecuteSql(const std::string& sql, std::initializer_list<std::string> params) {
  Log::Info("ExecuteSql: {0}", sql);
  if (connection == nullptr) {
    throw SqliteError(SQLITE_MISUSE, "the database is not open");
  }
  sqlite3_stmt* statement = nullptr;
  const int code = sqlite3_prepare_v2(connection, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
  if (code != SQLITE_OK) {
    sqlite3_finalize(statement);
    throw SqliteError(code, sqlite3_errmsg(connection));
  }
  // Owns the statement from here on, so a throw while binding still finalizes it.
  SqliteReader reader(statement);
  int index = 1;
  for (const std::string& param : params) {
    // SQLITE_TRANSIENT makes SQLite copy each text, as the caller's list may be gone by the first
    // Read.
    const int bound =
        sqlite3_bind_text(statement, index++, param.data(), static_cast<int>(param.size()), SQLITE_TRANSIENT);
    if (bound != SQLITE_OK) {
      throw SqliteError(bound, sqlite3_errmsg(connection));
    }
  }
  return reader;
}

}  // namespace lk
