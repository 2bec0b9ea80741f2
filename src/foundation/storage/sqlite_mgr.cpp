#include "foundation/storage/sqlite_mgr.h"

#include <sqlite3.h>

#include <chrono>
#include <system_error>

#include <fmt/chrono.h>

#include "foundation/util/log.h"

namespace lk {
namespace {

constexpr int BUSY_TIMEOUT_MS = 200;

// Resets a statement and its bindings when the call that used it ends, also by an exception.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement;
};

// A column's text; nothing for null.
std::optional<std::string> ColumnValue(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
    return std::nullopt;
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  const int size = sqlite3_column_bytes(statement, column);
  return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
}

bool IsDamaged(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace

void SqliteMgr::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteMgr::SqliteMgr() = default;

SqliteMgr::~SqliteMgr() { CloseConnection(); }

void SqliteMgr::OpenConnection(const std::filesystem::path& path) {
  if (path.empty()) {
    throw std::invalid_argument("Empty connect path.");
  }
  CloseConnection();
  filePath = path;
  movedAside.reset();
  try {
    Open(path);
    Configure();
  } catch (const SqliteError& error) {
    if (!IsDamaged(error.code)) {
      CloseConnection();
      throw;
    }
    CloseConnection();
    MoveAside(path);
    Open(path);
    Configure();
  }
}

void SqliteMgr::Open(const std::filesystem::path& path) {
  const int code = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    Fail(code, "cannot open the database");
  }
  sqlite3_extended_result_codes(connection, 1);
  sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
}

void SqliteMgr::Configure() {
  // Reading the schema is what finds a file that is not a database.
  ExecuteScalar("select count(*) from sqlite_master;");
  ExecuteScalar("PRAGMA journal_mode=WAL;");
  Execute("PRAGMA synchronous=NORMAL;");
}

void SqliteMgr::MoveAside(const std::filesystem::path& path) {
  const auto now = std::chrono::system_clock::now();
  const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", std::chrono::floor<std::chrono::seconds>(now));
  std::filesystem::path target;
  std::error_code error;
  for (int n = 0;; ++n) {
    target = path;
    target += ".damaged-" + stamp + (n == 0 ? "" : "-" + std::to_string(n));
    if (!std::filesystem::exists(target, error)) {
      break;
    }
  }
  std::filesystem::rename(path, target, error);
  if (error) {
    throw SqliteError(SQLITE_CANTOPEN, "cannot move the damaged database aside: " + error.message());
  }
  // A journal left beside it belongs to the damaged file, not to the new one.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path side = path;
    side += suffix;
    if (std::filesystem::exists(side, error)) {
      std::filesystem::path sideTarget = target;
      sideTarget += suffix;
      std::filesystem::rename(side, sideTarget, error);
    }
  }
  movedAside = target;
  Log::Error("the database {0} is damaged; it was moved to {1} and the store starts empty", path.string(),
             target.string());
}

void SqliteMgr::CloseConnection() {
  statements.clear();
  if (connection != nullptr) {
    sqlite3_close_v2(connection);
    connection = nullptr;
  }
}

bool SqliteMgr::CheckConnection() {
  if (connection != nullptr) {
    return true;
  }
  OpenConnection(filePath);
  return false;
}

sqlite3_stmt* SqliteMgr::Prepare(const std::string& sql, std::initializer_list<Param> params) {
  if (connection == nullptr) {
    throw SqliteError(SQLITE_MISUSE, "the database is not open");
  }
  auto it = statements.find(sql);
  if (it == statements.end()) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(connection, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr);
    if (code != SQLITE_OK) {
      sqlite3_finalize(raw);
      Fail(code, "cannot prepare a statement");
    }
    it = statements.emplace(sql, Statement(raw)).first;
  }
  sqlite3_stmt* statement = it->second.get();
  for (const Param& param : params) {
    const int index = sqlite3_bind_parameter_index(statement, param.name);
    if (index == 0) {
      throw SqliteError(SQLITE_RANGE, std::string("no parameter ") + param.name);
    }
    const int code = param.value ? sqlite3_bind_text(statement, index, param.value->data(),
                                                     static_cast<int>(param.value->size()), SQLITE_TRANSIENT)
                                 : sqlite3_bind_null(statement, index);
    if (code != SQLITE_OK) {
      sqlite3_reset(statement);
      sqlite3_clear_bindings(statement);
      Fail(code, "cannot bind a parameter");
    }
  }
  return statement;
}

int SqliteMgr::Execute(const std::string& sql, std::initializer_list<Param> params) {
  sqlite3_stmt* statement = Prepare(sql, params);
  const StatementUse use(statement);
  int code = SQLITE_ROW;
  while (code == SQLITE_ROW) {
    code = sqlite3_step(statement);
  }
  if (code != SQLITE_DONE) {
    Fail(code, "a statement failed");
  }
  return sqlite3_changes(connection);
}

bool SqliteMgr::StepToFirstRow(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  if (code != SQLITE_DONE && code != SQLITE_ROW) {
    Fail(code, "a query failed");
  }
  return code == SQLITE_ROW;
}

std::optional<std::string> SqliteMgr::ExecuteScalar(const std::string& sql, std::initializer_list<Param> params) {
  sqlite3_stmt* statement = Prepare(sql, params);
  const StatementUse use(statement);
  if (!StepToFirstRow(statement)) {
    return std::nullopt;
  }
  return ColumnValue(statement, 0);
}

std::optional<SqliteMgr::Row> SqliteMgr::ExecuteQueryOne(const std::string& sql, std::initializer_list<Param> params) {
  sqlite3_stmt* statement = Prepare(sql, params);
  const StatementUse use(statement);
  if (!StepToFirstRow(statement)) {
    return std::nullopt;
  }
  Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    row.insert_or_assign(sqlite3_column_name(statement, column), ColumnValue(statement, column));
  }
  return row;
}

bool SqliteMgr::ExistTable(const std::string& name) {
  return ExecuteScalar("select * from sqlite_master where type='table' and name=@name", {{"@name", name}}).has_value();
}

void SqliteMgr::Fail(int code, const std::string& what) {
  const char* detail = connection != nullptr ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
  throw SqliteError(code, what + ": " + detail);
}

}  // namespace lk
