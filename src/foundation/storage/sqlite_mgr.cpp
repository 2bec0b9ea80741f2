#include "foundation/storage/sqlite_mgr.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <string_view>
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

// Seeks that may fail in a row before the salvage gives up: enough to step over the row ids of a few damaged
// pages, few enough that a table whose root is lost is left in milliseconds.
constexpr int SALVAGE_MISSES = 4096;
// The database's own check: the structure of every page, and that every index agrees with its table. On a
// late game's store it costs about as little as the structural check alone (some 40 microseconds).
constexpr const char* CHECK_SQL = "PRAGMA integrity_check;";

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// A file name as a URI path: only the characters that would end the path or start an escape are escaped.
std::string UriPath(const std::filesystem::path& path) {
  std::string uri;
  for (const char c : std::filesystem::absolute(path).string()) {
    if (c == '%' || c == '?' || c == '#') {
      uri += fmt::format("%{:02x}", static_cast<unsigned char>(c));
    } else {
      uri += c;
    }
  }
  return uri;
}

std::string QuotedName(const std::string& name) {
  std::string quoted = "\"";
  for (const char c : name) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

}  // namespace

bool IsDamageCode(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

void SqliteMgr::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteMgr::SqliteMgr() = default;

SqliteMgr::~SqliteMgr() { CloseConnection(); }

void SqliteMgr::OpenConnection(const std::filesystem::path& path) {
  if (path.empty()) {
    throw std::invalid_argument("Empty connect path.");
  }
  CloseConnection();
  filePath = path;
  try {
    Open(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Configure();
  } catch (const SqliteError&) {
    CloseConnection();
    throw;
  }
}

void SqliteMgr::OpenReadOnly(const std::filesystem::path& path) {
  CloseConnection();
  filePath = path;
  // With its journal when that can be read, else the file alone as it lies on the disk.
  for (const char* mode : {"?mode=ro", "?immutable=1"}) {
    try {
      Open("file:" + UriPath(path) + mode, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
      TolerateDamage();
      ExecuteScalar("select count(*) from sqlite_master;");
      return;
    } catch (const SqliteError&) {
      CloseConnection();
      if (std::string_view(mode) == "?immutable=1") throw;
    }
  }
}

void SqliteMgr::TolerateDamage() {
  // Lets the file be read although it is shorter than its header says, or its schema is odd; nothing is written.
  Execute("PRAGMA writable_schema=ON;");
}

void SqliteMgr::Open(const std::string& name, int flags) {
  const int code = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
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

std::filesystem::path SqliteMgr::MoveAside(const std::filesystem::path& path) {
  const auto now = std::chrono::system_clock::now();
  const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", std::chrono::floor<std::chrono::seconds>(now));
  std::filesystem::path target;
  for (int n = 0;; ++n) {
    target = path;
    target += ".damaged-" + stamp + (n == 0 ? "" : "-" + std::to_string(n));
    if (!Exists(target)) {
      break;
    }
  }
  std::error_code error;
  std::filesystem::rename(path, target, error);
  if (error) {
    throw SqliteError(SQLITE_CANTOPEN, "cannot move the damaged database aside: " + error.message());
  }
  // A journal left beside it belongs to the damaged file, not to the new one.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path side = path;
    side += suffix;
    if (Exists(side)) {
      std::filesystem::path sideTarget = target;
      sideTarget += suffix;
      std::filesystem::rename(side, sideTarget, error);
      if (error) {
        throw SqliteError(SQLITE_CANTOPEN, "cannot move the damaged journal aside: " + error.message());
      }
    }
  }
  Log::Error("the database {0} is damaged; it was moved to {1}", path.string(), target.string());
  return target;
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

std::vector<std::string> SqliteMgr::TableNames() {
  std::vector<std::string> names;
  sqlite3_stmt* statement =
      Prepare("select name from sqlite_master where type='table' and name not like 'sqlite%';", {});
  const StatementUse use(statement);
  while (StepToFirstRow(statement)) {
    if (std::optional<std::string> name = ColumnValue(statement, 0)) {
      names.push_back(std::move(*name));
    }
  }
  return names;
}

bool SqliteMgr::PassesCheck() {
  const std::optional<std::string> verdict = ExecuteScalar(CHECK_SQL);
  if (verdict != "ok") {
    Log::Error("the database {0} fails its check: {1}", filePath.string(), verdict.value_or("no answer"));
    return false;
  }
  return true;
}

SqliteMgr::Salvage SqliteMgr::SalvageTable(const std::string& table) {
  Salvage salvage;
  if (connection == nullptr) {
    salvage.incomplete = true;
    return salvage;
  }
  // Each row is sought afresh by its row id, so that a page that cannot be read ends only the seek that met it.
  const std::string sql = "select rowid, * from " + QuotedName(table) + " where rowid > ?1 order by rowid limit 1;";
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
    sqlite3_finalize(raw);
    salvage.incomplete = true;
    return salvage;
  }
  const Statement statement(raw);
  long long after = LLONG_MIN;
  for (int misses = 0; misses < SALVAGE_MISSES;) {
    sqlite3_reset(raw);
    sqlite3_bind_int64(raw, 1, after);
    const int code = sqlite3_step(raw);
    if (code == SQLITE_DONE) {
      break;
    }
    if (code != SQLITE_ROW) {
      // The page of the next row is lost: step over one row id. Row ids below 1 are never given out.
      salvage.incomplete = true;
      after = after < 0 ? 0 : after + 1;
      ++misses;
      continue;
    }
    misses = 0;
    after = sqlite3_column_int64(raw, 0);
    if (sqlite3_column_count(raw) < 3 || sqlite3_column_type(raw, 1) == SQLITE_NULL) {
      salvage.incomplete = true;
      continue;
    }
    SalvagedRow row{ColumnValue(raw, 1).value_or(""), ColumnValue(raw, 2)};
    // A value spread over pages that cannot be read gives an error, not a row.
    if (IsDamageCode(sqlite3_errcode(connection))) {
      salvage.incomplete = true;
      continue;
    }
    salvage.rows.push_back(std::move(row));
  }
  if (salvage.incomplete) {
    Log::Warning("parts of the table {0} could not be read; {1} rows were", table, salvage.rows.size());
  }
  return salvage;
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
