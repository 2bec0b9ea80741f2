#include "standin/standin_database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace lk {
namespace {

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
  throw std::runtime_error(std::string(what) + ": " + (db != nullptr ? sqlite3_errmsg(db) : "no database"));
}

}  // namespace

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql) : db(db) {
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    Fail(db, "prepare");
  }
}

SqlStatement::~SqlStatement() { sqlite3_finalize(statement); }

SqlStatement& SqlStatement::Bind(int index, std::string_view text) {
  if (sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
    Fail(db, "bind");
  }
  return *this;
}

SqlStatement& SqlStatement::Bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(statement, index, value) != SQLITE_OK) {
    Fail(db, "bind");
  }
  return *this;
}

bool SqlStatement::Step() {
  const int result = sqlite3_step(statement);
  if (result == SQLITE_ROW) {
    return true;
  }
  if (result == SQLITE_DONE) {
    return false;
  }
  Fail(db, "step");
}

std::string SqlStatement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (text == nullptr) {
    return {};
  }
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

std::int64_t SqlStatement::Int(int column) const { return sqlite3_column_int64(statement, column); }

bool SqlStatement::IsNull(int column) const { return sqlite3_column_type(statement, column) == SQLITE_NULL; }

StandinDatabase::StandinDatabase(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
      SQLITE_OK) {
    const std::string message = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    db = nullptr;
    throw std::runtime_error("cannot open the stand-in server's database " + file.string() + ": " + message);
  }
  sqlite3_busy_timeout(db, 2000);
  Exec("PRAGMA journal_mode=WAL");
  Exec("PRAGMA synchronous=NORMAL");
}

StandinDatabase::~StandinDatabase() { sqlite3_close(db); }

void StandinDatabase::Exec(std::string_view sql) {
  const std::string text(sql);
  char* error = nullptr;
  if (sqlite3_exec(db, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error != nullptr ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("sql: " + message);
  }
}

SqlStatement StandinDatabase::Prepare(std::string_view sql) { return {db, sql}; }

std::int64_t StandinDatabase::LastInsertId() const { return sqlite3_last_insert_rowid(db); }

int StandinDatabase::Changes() const { return sqlite3_changes(db); }

SqlTransaction::SqlTransaction(StandinDatabase& database) : database(database) { database.Exec("BEGIN IMMEDIATE"); }

SqlTransaction::~SqlTransaction() {
  if (!done) {
    try {
      database.Exec("ROLLBACK");
    } catch (...) {
      // Nothing more can be done for a connection that cannot roll back.
    }
  }
}

void SqlTransaction::Commit() {
  database.Exec("COMMIT");
  done = true;
}

}  // namespace lk
